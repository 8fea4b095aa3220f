// Made combinations of both games, 総八, フケ役 and the card points of the piles.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cards/game_state.h"
#include "cards/table_state.h"
#include "cards/month_state.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"

namespace {

// clang-format off
const std::vector<int> Chaff = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47};
// clang-format on

std::vector<int> FirstChaff(int n) { return std::vector<int>(Chaff.begin(), Chaff.begin() + n); }

// Cards are put straight into piles by setting their place, so each test checks the evaluation
// alone, without dealing or playing a month.
class Piles : public ::testing::Test {
protected:
    // GoogleTest runs this once before each test. Tests that loop over cases call it again
    // themselves, because Pile only adds cards, and counts and MonthEnded would carry over from
    // the case before.
    void SetUp() override {
        ResetCardModel();
        // EvaluateMadeCombinations leaves an earlier count standing, so a stale 1 here would pass
        // for a combination of the next pile.
        for (auto& row : MadeComboCount)
            for (int& c : row) c = 0;
        MonthEnded = 0;
    }
    // Adds to the pile and leaves cards placed earlier where they are, so two calls for one
    // position build one larger pile.
    void Pile(int position, const std::vector<int>& cards) {
        for (int c : cards) CardRecord[c].place = PilePlace(position);
    }
    // Checks the whole row range of one position: a row missing from the map must be 0, so a
    // combination that turns up unexpectedly fails too. The table only supplies row names for the
    // failure message and must belong to the game evaluated.
    void ExpectRows(int position, const std::map<int, int>& rows, const char* what, const ComboRow* table) {
        for (int row = 0; row < ComboRows; row++) {
            auto it = rows.find(row);
            EXPECT_EQ(MadeComboCount[position][row], it == rows.end() ? 0 : it->second)
                << what << ", row " << table[row].name;
        }
    }
};

struct PileCase {
    const char* what;
    std::vector<int> pile;
    // Row index to expected count. An empty map means that no row at all may be held.
    std::map<int, int> rows;
};

TEST_F(Piles, HachiHachiCombinations) {
    // FirstChaff(20) ends at card 39, so none of these piles holds 43, the rain card that does
    // count as a 0-point card. Sizes 15 and 20 lie just outside the rows for exactly 16 to 19.
    std::vector<int> sixteen = FirstChaff(16), seventeen = FirstChaff(17), eighteen = FirstChaff(18);
    std::vector<int> nineteen = FirstChaff(19), twenty = FirstChaff(20), fifteen = FirstChaff(15);
    // clang-format off
    const PileCase cases[] = {
        {"赤短 and 青短", {1, 5, 9, 21, 33, 37}, {{MadeAkatan, 1}, {MadeAotan, 1}}},
        {"猪鹿蝶", {20, 24, 36}, {{MadeInoshikacho, 1}}},
        {"四光", {0, 8, 28, 44}, {{MadeShiko, 1}}},
        {"五光", {0, 8, 28, 40, 44}, {{MadeGoko, 1}}},
        {"four bright cards with the rain one: nothing", {0, 8, 28, 40}, {}},
        {"seven ribbons with the rain ribbon: only six count", {1, 5, 13, 17, 21, 25, 42}, {}},
        {"seven ribbons", {1, 5, 13, 17, 21, 25, 33}, {{MadeShichitan, 1}}},
        {"15 0-point cards", fifteen, {}},
        {"16 0-point cards", sixteen, {{MadeSu16, 1}}},
        {"17 0-point cards", seventeen, {{MadeSu17, 1}}},
        {"18 0-point cards", eighteen, {{MadeSu18, 1}}},
        {"19 0-point cards", nineteen, {{MadeSu19, 1}}},
        {"20 0-point cards", twenty, {}},
        {"rain cards but 43 are not 0-point cards", [] { auto v = FirstChaff(15); v.insert(v.end(), {40, 41, 42}); return v; }(), {}},
    };
    // clang-format on
    for (const PileCase& c : cases) {
        SetUp();
        Pile(1, c.pile);
        EvaluateMadeCombinations(1);
        ExpectRows(1, c.rows, c.what, HachiHachiMadeTable);
        // In this game holding any of these combinations ends the month, and a pile with none must
        // leave it running.
        EXPECT_EQ(MonthEnded, c.rows.empty() ? 0 : 1) << c.what;
    }
}

// Four 20-point cards, eight 10-point cards and a ribbon make 80 + 80 + 5 = 165. Three chaff cards
// bring 168, which is not enough, and a fourth brings 169, which is. The base also contains 猪鹿蝶
// (20, 24, 36), so only the one row is checked, not the whole range.
TEST_F(Piles, NihachiIsMoreThan168) {
    // 0, 8, 28, 40, the 10-point cards but 41, ribbon 1: 165, and chaff counting 1 each.
    std::vector<int> base = {0, 8, 28, 40, 4, 12, 16, 20, 24, 29, 32, 36, 1};
    // clang-format off
    const struct { std::vector<int> chaff; int points; int held; } cases[] = {
        {{2, 3, 6}, 168, 0},
        {{2, 3, 6, 7}, 169, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SetUp();
        Pile(0, base);
        Pile(0, c.chaff);
        EXPECT_EQ(PilePoints(0, GameHachiHachi), c.points);
        EvaluateMadeCombinations(0);
        EXPECT_EQ(MadeComboCount[0][MadeNihachi], c.held) << c.points;
    }
}

TEST_F(Piles, EvaluationKeepsEarlierCountsAndLooksOnlyAtItsOwnPile) {
    // The three ribbons of 赤短 lie in pile 2, so evaluating position 0 must neither count them nor
    // end the month.
    Pile(2, {1, 5, 9});
    EvaluateMadeCombinations(0);
    EXPECT_EQ(MadeComboCount[0][MadeAkatan], 0);
    EXPECT_EQ(MonthEnded, 0);
    EvaluateMadeCombinations(2);
    EXPECT_EQ(MadeComboCount[2][MadeAkatan], 1);
    CardRecord[9].place = PlaceField;  // never happens in play; the count still stays
    EvaluateMadeCombinations(2);
    EXPECT_EQ(MadeComboCount[2][MadeAkatan], 1);
    EvaluateMadeCombinations(3);  // no such position: nothing
}

// Three piles of exactly 88 with 0-point cards counting 1.
const std::vector<int> Pile88[3] = {
    {0, 8, 28, 40, 2, 3, 6, 7, 10, 11, 14, 15},
    {44, 4, 12, 16, 20, 24, 29, 18, 19, 22, 23, 26, 27, 30, 31},
    {32, 36, 41, 1, 5, 9, 13, 17, 21, 25, 33, 37, 42, 34, 35, 38, 39, 43, 45, 46, 47},
};

TEST_F(Piles, SouhachiGoesToTheDealer) {
    for (int dealer = 0; dealer < 3; dealer++) {
        SetUp();
        for (int p = 0; p < 3; p++) Pile(p, Pile88[p]);
        // The rest of the test means nothing unless all three piles are level, so a wrong sum
        // stops it here.
        for (int p = 0; p < 3; p++) ASSERT_EQ(PilePoints(p, GameHachiHachi), 88);
        // Each position deals once, so crediting a fixed position instead of the dealer would fail
        // in two of the three rounds.
        Dealer = dealer;
        EXPECT_TRUE(CheckSouhachi());
        for (int p = 0; p < 3; p++) EXPECT_EQ(MadeComboCount[p][MadeSouhachi], p == dealer ? 1 : 0);
        EXPECT_EQ(MonthEnded, 1);
    }
    SetUp();
    for (int p = 0; p < 3; p++) Pile(p, Pile88[p]);
    // Moving one chaff card shifts a single point from pile 2 to pile 0. The total is still 264,
    // so the check has to look at each pile and not at the sum.
    CardRecord[47].place = PilePlace(0);  // 89, 88, 87
    EXPECT_FALSE(CheckSouhachi());
    EXPECT_EQ(MonthEnded, 0);
}

// The piles hold all 48 cards, 24 of them chaff. Chaff counts 1 in 八八 and 0 in 馬鹿っ花, hence 264
// against 264 - 24 = 240. Pile 0 has eight chaff cards, hence 88 against 80.
TEST_F(Piles, PilePointsOfBothGames) {
    for (int p = 0; p < 3; p++) Pile(p, Pile88[p]);
    int eightyEight = 0, bakappana = 0;
    for (int p = 0; p < 3; p++) {
        eightyEight += PilePoints(p, GameHachiHachi);
        bakappana += PilePoints(p, GameBakappana);
    }
    EXPECT_EQ(eightyEight, 264);
    EXPECT_EQ(bakappana, 240);
    EXPECT_EQ(PilePoints(0, GameBakappana), 80);
    EXPECT_EQ(PilePoints(0, GameHachiHachi), 88);
    // A position below 0 has no pile and gives 0 points.
    EXPECT_EQ(PilePoints(-1, GameHachiHachi), 0);
    CardRecord[2].place = PlaceField;  // only the pile counts
    EXPECT_EQ(PilePoints(0, GameHachiHachi), 87);
}

// Counts here can exceed 1: seven 10-point cards give 2 and ten ribbons give 5. The sets of
// 20-point cards exclude each other, so only the highest is counted: adding 8 to 松桐芒 leaves just
// 四光, and adding 40 to that leaves just 五光.
TEST_F(Piles, BakappanaCombinations) {
    std::vector<int> twelve = FirstChaff(12), eleven = FirstChaff(11);
    // clang-format off
    const PileCase cases[] = {
        {"松桐芒", {0, 28, 44}, {{BakaMatsuKiriSusuki, 1}}},
        {"四光, no 松桐芒", {0, 8, 28, 44}, {{BakaShiko, 1}}},
        {"五光, no 松桐芒", {0, 8, 28, 40, 44}, {{BakaGoko, 1}}},
        {"赤短 and 青短", {1, 5, 9, 21, 33, 37}, {{BakaAkatan, 1}, {BakaAotan, 1}}},
        {"雨ぞろ", {40, 41, 42, 43}, {{BakaAmezoro, 1}}},
        {"ten ribbons: 七短 of 5 beside both ribbon sets", {1, 5, 9, 13, 17, 21, 25, 33, 37, 42},
         {{BakaShichitan, 5}, {BakaAkatan, 1}, {BakaAotan, 1}}},
        {"six ribbons", {1, 5, 13, 17, 21, 25}, {}},
        {"seven 10-point cards", {4, 12, 16, 20, 24, 29, 32}, {{BakaShichito, 2}}},
        {"twelve 0-point cards", twelve, {{BakaJuniKasu, 2}}},
        {"eleven 0-point cards", eleven, {}},
    };
    // clang-format on
    for (const PileCase& c : cases) {
        SetUp();
        Pile(2, c.pile);
        // Takes no position, unlike EvaluateMadeCombinations; the pile of position 2 is found
        // without naming it.
        EvaluateBakappanaCombinations();
        ExpectRows(2, c.rows, c.what, BakappanaMadeTable);
        // Combinations do not end the month in this game, whatever the pile holds.
        EXPECT_EQ(MonthEnded, 0);
    }
}

// Rows read from the piles are counted afresh on each call, so they can fall back to 0, while the
// two rows set by hand below must survive.
TEST_F(Piles, BakappanaCountsFollowThePilesAndKeepTheDealAndEndRows) {
    Pile(0, {0, 8, 28, 44});
    MadeComboCount[0][BakaSoukasu] = 1;
    // The pile is worth 80 points here, far above the 20 that フケ役 allows, so the row can only stay
    // 1 if the evaluation leaves it alone.
    MadeComboCount[0][BakaFuke] = 1;
    EvaluateBakappanaCombinations();  // a look at the score table in mid-month
    EXPECT_EQ(MadeComboCount[0][BakaShiko], 1);
    // Joins the four cards already there and turns 四光 into 五光.
    Pile(0, {40});
    EvaluateBakappanaCombinations();
    EXPECT_EQ(MadeComboCount[0][BakaGoko], 1);
    EXPECT_EQ(MadeComboCount[0][BakaShiko], 0);  // not paid beside the 五光
    EXPECT_EQ(MadeComboCount[0][BakaSoukasu], 1);
    EXPECT_EQ(MadeComboCount[0][BakaFuke], 1);
}

// The limit on both sides: 20 points or less holds it, anything above does not. Real piles
// count in fives, so 21 is there only to pin the limit itself.
TEST(FukeYaku, APileOfTwentyPointsOrLessHoldsIt) {
    // clang-format off
    const struct { int points; bool holds; } cases[] = {
        {0, true}, {15, true}, {20, true}, {21, false}, {25, false}, {80, false}, {240, false},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(PileHoldsFuke(c.points), c.holds) << c.points << " points";
}

}  // namespace
