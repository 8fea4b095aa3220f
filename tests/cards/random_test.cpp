// The random generator: known sequences and the reduction of a draw to a choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cards/random.h"

namespace {

struct SeedCase {
    uint32_t seed;
    std::vector<int> first;
};

TEST(Random, FirstValuesOfKnownSeeds) {
    // Worked through state × 214013 + 2531011 (mod 2^32), bits 16 … 30: seed 1 gives
    // 1 × 214013 + 2531011 = 2745024 = 41 × 65536 + 56000, so 41 first.
    const SeedCase cases[] = {
        {1, {41, 18467, 6334, 26500, 19169, 15724}},
        {0, {38, 7719, 21238}},
        {0xFFFFFFFFu, {35, 29739, 3374}},  // bit 31 of the state never shows
        {123456789, {13259, 26974, 13551, 30354}},
    };
    for (const SeedCase& c : cases) {
        SeedRandom(c.seed);
        for (size_t i = 0; i < c.first.size(); i++)
            EXPECT_EQ(Random(), c.first[i]) << "seed " << c.seed << " draw " << i;
    }
}

TEST(Random, StateFollowsTheFormulaAndReseedingRepeats) {
    SeedRandom(1);
    for (int i = 0; i < 6; i++) Random();
    EXPECT_EQ(RandomState(), 1030492215u);
    SeedRandom(77);
    int a = Random(), b = Random();
    SeedRandom(77);
    EXPECT_EQ(Random(), a);
    EXPECT_EQ(Random(), b);
}

TEST(Random, ChoiceIsTheNextNumberModuloN) {
    SeedRandom(1);
    EXPECT_EQ(RandomBelow(6), 41 % 6);
    EXPECT_EQ(RandomBelow(100), 18467 % 100);
    // A choice among none still takes its number, so later draws stay in step.
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(Random(), 26500);
}

TEST(Random, StaysInRangeOverALongRun) {
    SeedRandom(0xDEADBEEF);
    for (int i = 0; i < 100000; i++) {
        int r = Random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

}  // namespace
