// The participation step: computer players fold at random until three players are left, at
// the fee on offer, and the human may go on at a higher fee or sit out.
#include <gtest/gtest.h>

#include <cstring>
#include "cards/random.h"
#include "rules/settlement.h"
#include "rules/participation.h"

namespace {

struct Participation : ::testing::Test {
    void Choose(int count) {
        ResetMatch();
        int chosen[4] = {1, 2, 3, 4};
        std::memcpy(ChosenOpponent, chosen, sizeof chosen);
        ChosenCount = count;
        ResetParticipation();
        HumanPlays = 1;
    }
    int Folded(int fee) {
        int n = 0;
        for (int k = 0; k < ChosenCount; k++) {
            if (TakesPart[k]) {
                EXPECT_EQ(FoldFee[k + 1], 0) << "opponent " << k;
            } else {
                EXPECT_EQ(FoldFee[k + 1], -fee) << "opponent " << k;
                n++;
            }
        }
        return n;
    }
};

TEST_F(Participation, WithThreeOpponentsOneFoldsAndTheHumanOnlyConfirms) {
    for (uint32_t seed = 1; seed <= 60; seed++) {
        SeedRandom(seed);
        Choose(3);
        FoldPassResult pass = OpenParticipation();
        EXPECT_EQ(pass.onlyConfirm, 1);
        // The one who folds says so first, then the first one still in says it goes on.
        ASSERT_EQ(pass.count, 2);
        EXPECT_TRUE(pass.remark[0].folds);
        EXPECT_EQ(TakesPart[pass.remark[0].opponent], 0);
        EXPECT_FALSE(pass.remark[1].folds);
        EXPECT_EQ(pass.remark[1].opponent, TakesPart[0] ? 0 : 1);
        for (int i = 0; i < pass.count; i++) EXPECT_LT(unsigned(pass.remark[i].line), 3u);
        EXPECT_EQ(CurrentFoldFee, 12);
        EXPECT_EQ(OpponentsIn, 2);
        EXPECT_EQ(Folded(12), 1);
        EXPECT_EQ(HumanPlays, 1);
        EXPECT_EQ(FoldFee[0], 0);
    }
}

TEST_F(Participation, WithFourOpponentsTheHumanMayGoOnOrSitOut) {
    int choices = 0, closed = 0;
    for (uint32_t seed = 1; seed <= 100; seed++) {
        SeedRandom(seed);
        Choose(4);
        if (OpenParticipation().onlyConfirm) {
            EXPECT_EQ(OpponentsIn, 2);
            EXPECT_EQ(Folded(12), 2);
            closed++;
            continue;
        }
        choices++;
        EXPECT_EQ(OpponentsIn, 3);
        EXPECT_EQ(Folded(12), 1);
        int first = -1;
        for (int k = 0; k < 4; k++)
            if (!TakesPart[k]) first = k;

        // 行く: the fee rises to 24, and whoever folds in this pass pays 24.
        int done = ParticipationGoOn().onlyConfirm;
        EXPECT_EQ(CurrentFoldFee, 24);
        EXPECT_EQ(HumanPlays, 1);
        for (int k = 0; k < 4; k++) {
            int expected = TakesPart[k] ? 0 : k == first ? -12 : -24;
            EXPECT_EQ(FoldFee[k + 1], expected) << "opponent " << k;
        }
        if (done) {
            EXPECT_EQ(OpponentsIn, 2);
            continue;
        }
        // 下りる at 24: the human pays 24 and the three left play among themselves.
        ParticipationFold();
        EXPECT_EQ(HumanPlays, 0);
        EXPECT_EQ(FoldFee[0], -24);
        EXPECT_EQ(OpponentsIn, 3);
    }
    EXPECT_GT(choices, 0);
    EXPECT_GT(closed, 0);
}

TEST_F(Participation, TwoOpponentsPlayWithoutAsking) {
    for (int count : {2, 3, 4}) {
        Choose(count);
        EXPECT_EQ(ParticipationAsked(), count > 2) << count << " opponents";
        EXPECT_EQ(OpponentsIn, count);
    }
}

TEST_F(Participation, APassThatFindsTwoLeftMakesNobodyFold) {
    SeedRandom(8);
    Choose(4);
    TakesPart[0] = TakesPart[3] = 0;
    OpponentsIn = 2;
    CurrentFoldFee = 12;
    EXPECT_EQ(FoldPass().onlyConfirm, 1);
    EXPECT_EQ(TakesPart[1], 1);
    EXPECT_EQ(TakesPart[2], 1);
}

}  // namespace
