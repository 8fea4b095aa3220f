// Seating, the dealer by dice or by last month's scores, the roles and the dice announcement.
#include <gtest/gtest.h>

#include <cstring>
#include "cards/random.h"
#include "rules/settlement.h"
#include "cards/month_state.h"
#include "rules/dealer.h"
#include "rules/participation.h"

namespace {

struct DiceCase {
    int human, first, second, dealer;
};

class ByDice : public ::testing::TestWithParam<DiceCase> {};

// The human wins every tie; a tie of the computer players above the human goes to position 2.
TEST_P(ByDice, TheHighestSumDeals) {
    const DiceCase& c = GetParam();
    EXPECT_EQ(DealerByDice(c.human, c.first, c.second), c.dealer) << c.human << ", " << c.first << ", " << c.second;
}

INSTANTIATE_TEST_SUITE_P(Sums, ByDice,
                         ::testing::Values(DiceCase{7, 7, 9, 2}, DiceCase{7, 9, 9, 2}, DiceCase{7, 9, 8, 1},
                                           DiceCase{9, 9, 9, 0}, DiceCase{0, 0, 0, 0}, DiceCase{10, 3, 10, 0},
                                           DiceCase{2, 3, 1, 1}));

TEST(ByScores, TiesGoToTheEarlierPosition) {
    EXPECT_EQ(DealerByScores(5, 5, 5), 0);
    EXPECT_EQ(DealerByScores(-5, -2, -2), 1);
    EXPECT_EQ(DealerByScores(-5, -2, 7), 2);
    EXPECT_EQ(DealerByScores(10, -2, 7), 0);
}

struct RoleCase {
    int dealer;
    const char* roles[3];  // of positions 0, 1, 2
};

class Roles : public ::testing::TestWithParam<RoleCase> {};

// The dealer is 親, the position before it in the rotation 胴ニ, the other びき.
TEST_P(Roles, FollowTheDealer) {
    Dealer = GetParam().dealer;
    for (int p = 0; p < 3; p++) EXPECT_STREQ(RoleText[RoleOf(p)], GetParam().roles[p]) << "position " << p;
}

INSTANTIATE_TEST_SUITE_P(AllDealers, Roles,
                         ::testing::Values(RoleCase{0, {"：親", "：びき", "：胴ニ"}},
                                           RoleCase{1, {"：胴ニ", "：親", "：びき"}},
                                           RoleCase{2, {"：びき", "：胴ニ", "：親"}}));

struct Seating : ::testing::Test {
    void SetUp() override {
        ResetMatch();
        int chosen[4] = {7, 0, 6, 3};
        std::memcpy(ChosenOpponent, chosen, sizeof chosen);
    }
};

TEST_F(Seating, TheFirstTwoStillInTakePositionsOneAndTwo) {
    ChosenCount = 4;
    ResetParticipation();
    TakesPart[0] = 0;
    TakesPart[2] = 0;
    SeatPlayers();
    EXPECT_EQ(TableOpponent[1], 0);
    EXPECT_EQ(TableSeat[1], 2);
    EXPECT_EQ(TableOpponent[2], 3);
    EXPECT_EQ(TableSeat[2], 4);
    EXPECT_EQ(TableSeat[0], 0);
}

TEST_F(Seating, BothComputerPlayersThrowEveryMonth) {
    ChosenCount = 2;
    ResetParticipation();
    SeedRandom(99);
    uint32_t before = RandomState();
    SeatPlayers();
    SeedRandom(before);
    int expect[4];
    for (int& v : expect) v = Random() % 6;
    EXPECT_EQ(DiceRoll[1][0], expect[0]);
    EXPECT_EQ(DiceRoll[1][1], expect[1]);
    EXPECT_EQ(DiceRoll[2][0], expect[2]);
    EXPECT_EQ(DiceRoll[2][1], expect[3]);
}

TEST_F(Seating, TheAnnouncementRightAlignsTheSum) {
    ChosenCount = 2;
    ResetParticipation();
    SeatPlayers();
    DiceRoll[1][0] = 2, DiceRoll[1][1] = 4;
    DiceRoll[2][0] = 5, DiceRoll[2][1] = 5;
    char text[64];
    FormatDiceAnnouncement(1, text, sizeof text);
    EXPECT_STREQ(text, "3，5で 8ですな");  // 札士の白田 at position 1
    FormatDiceAnnouncement(2, text, sizeof text);
    EXPECT_STREQ(text, "6，6で12の目だわ");  // 親戚の緑 at position 2
}

// With two opponents the dice decide the first month only; from the second month the
// previous month's best scorer deals. With more opponents the dice decide every month.
TEST_F(Seating, TheDealerFollowsLastMonthOnlyWithTwoOpponents) {
    ChosenCount = 2;
    ResetParticipation();
    SeatPlayers();
    MonthIndex = 1;
    MonthScore[0][0] = -10, MonthScore[1][0] = 25, MonthScore[2][0] = -15;
    ASSERT_TRUE(DealerByLastMonth());
    ChooseDealerByScores();
    EXPECT_EQ(Dealer, 1);

    MonthIndex = 0;
    EXPECT_FALSE(DealerByLastMonth());
    DiceRoll[0][0] = 5, DiceRoll[0][1] = 0;
    DiceRoll[1][0] = 2, DiceRoll[1][1] = 4;
    DiceRoll[2][0] = 1, DiceRoll[2][1] = 1;
    ChooseDealerByDice();
    EXPECT_EQ(Dealer, 1);
    // The panels still show the dice as thrown.
    EXPECT_EQ(DiceSum[1], 6);

    ChosenCount = 3;
    ResetParticipation();
    SeatPlayers();
    MonthIndex = 1;
    EXPECT_FALSE(DealerByLastMonth());
}

TEST(DiceDialog, TheDiceTumbleTwentyToTwentyNineTicksAndThenStand) {
    for (uint32_t seed = 1; seed < 50; seed++) {
        SeedRandom(seed);
        StartDiceRoll();
        EXPECT_GE(DiceRollCount, 20);
        EXPECT_LE(DiceRollCount, 29);
        int ticks = 0;
        PaintDiceRoll();
        while (!DiceTick()) {
            PaintDiceRoll();
            ticks++;
        }
        EXPECT_LT(ticks, 29);
        int roll[2] = {DiceRoll[0][0], DiceRoll[0][1]};
        uint32_t state = RandomState();
        PaintDiceRoll();
        EXPECT_EQ(RandomState(), state);
        EXPECT_EQ(DiceRoll[0][0], roll[0]);
        EXPECT_EQ(DiceRoll[0][1], roll[1]);
    }
}

}  // namespace
