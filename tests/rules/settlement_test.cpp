// The settlement of a month: card points and combinations of both games, the field class, and
// the fold fees paid out to the month's top scorers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include "cards/game_state.h"
#include "cards/table_state.h"
#include "rules/settlement.h"
#include "cards/month_state.h"
#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"

namespace {

// A month at its end: the given cards in the piles of positions 0 and 1, every other card in
// position 2's pile; no combination held, no fee paid.
struct MonthEnd : ::testing::Test {
    void SetUp() override {
        ResetCardModel();
        ResetMatch();
        std::memset(HandComboCount, 0, sizeof HandComboCount);
        std::memset(MadeComboCount, 0, sizeof MadeComboCount);
        std::memset(FoldFee, 0, sizeof FoldFee);
        ChosenCount = 2;
        TableSeat[0] = 0, TableSeat[1] = 1, TableSeat[2] = 2;
        MonthEnded = 0;
        HumanHandCount = 0;
        GameMode = ModeStockEmpty;
        CurrentGame = GameHachiHachi;
        MonthIndex = 4;
    }
    void Piles(const std::vector<int>& first, const std::vector<int>& second) {
        for (int c = 0; c < CardCount; c++) CardRecord[c].place = PlacePile2;
        for (int c : first) CardRecord[c].place = PlacePile0;
        for (int c : second) CardRecord[c].place = PlacePile1;
    }
    // Two twenties, three tens, three ribbons and three chaff cards make 88 with chaff
    // counting 1, and so do the remaining cards.
    void EvenPiles() {
        Piles({0, 8, 4, 12, 16, 1, 5, 9, 2, 3, 6}, {28, 40, 20, 24, 29, 13, 17, 21, 7, 10, 11});
        for (int p = 0; p < 3; p++) ASSERT_EQ(PilePoints(p, GameHachiHachi), 88) << p;
    }
    int Score(int seat) { return MonthScore[seat][MonthIndex]; }
};

const std::vector<int> Twenties = {0, 8, 28, 40, 44};
const std::vector<int> Tens = {4, 12, 16, 20, 24, 29, 32, 36, 41};

TEST_F(MonthEnd, CardPointsAgainstEightyEightTimesTheFieldClass) {
    Piles(Twenties, Tens);  // 100, 90 and 74 with chaff counting 1
    ASSERT_EQ(PilePoints(2, GameHachiHachi), 74);
    FieldClass = FieldLarge;
    SettleMonth();
    EXPECT_EQ(Score(0), 24);
    EXPECT_EQ(Score(1), 4);
    EXPECT_EQ(Score(2), -28);
}

TEST_F(MonthEnd, SettlingTwiceGivesTheSameScores) {
    Piles(Twenties, Tens);
    SettleMonth();
    SettleMonth();
    EXPECT_EQ(Score(0), 12);
    EXPECT_EQ(Score(1), 2);
    EXPECT_EQ(Score(2), -14);
}

struct ComboCase {
    const char* what;
    int fieldClass;
    int monthEnded;
    int position;
    int handRow;  // -1: none
    int handCount;
    int madeRow;  // -1: none
    int expect[3];
};

class Combinations : public MonthEnd, public ::testing::WithParamInterface<ComboCase> {};

// With every pile at 88 the card points weigh nothing, so only the combinations are paid.
TEST_P(Combinations, ThePlayerHoldingOneIsPaidByTheOtherTwo) {
    const ComboCase& c = GetParam();
    EvenPiles();
    FieldClass = c.fieldClass;
    MonthEnded = c.monthEnded;
    if (c.handRow >= 0) HandComboCount[c.position][c.handRow] = c.handCount;
    if (c.madeRow >= 0) MadeComboCount[c.position][c.madeRow] = 1;
    SettleMonth();
    for (int s = 0; s < 3; s++) EXPECT_EQ(Score(s), c.expect[s]) << c.what << ", seat " << s;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    HachiHachi, Combinations,
    ::testing::Values(
        ComboCase{"三本 twice in 絶場", FieldSupreme, 0, 0, HandSanbon, 2, -1, {160, -80, -80}},
        ComboCase{"赤短 of position 1 ends a 小場 month", FieldSmall, 1, 1, -1, 0, MadeAkatan, {-35, 70, -35}},
        ComboCase{"a hand combination is paid also when a made one ends the month", FieldLarge, 1, 2, HandAka, 1,
                  MadeAotan, {-100, -100, 200}},
        ComboCase{"made combinations weigh nothing in a month played out", FieldSmall, 0, 1, -1, 0, MadeGoko,
                  {0, 0, 0}}));
// clang-format on

TEST_F(MonthEnd, PilesOfTheirOwnCountAgainstEightyWhenAnyPileIsLow) {
    // Position 0 took 15 points: フケ役 once the month is played out, whatever a look in the
    // middle of the month showed.
    std::vector<int> low = {1, 5, 13, 2, 3};
    std::vector<int> high = {0, 8, 40, 4, 12, 16, 20, 24, 9, 17, 21, 25, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26};
    CurrentGame = GameBakappana;
    Piles(low, high);
    ASSERT_EQ(PilePoints(0, GameBakappana), 15);
    ASSERT_EQ(PilePoints(1, GameBakappana), 130);

    HumanHandCount = 3;
    SettleMonth();
    EXPECT_EQ(Score(0), -65);
    EXPECT_EQ(Score(1), 50);
    EXPECT_EQ(Score(2), 15);
    EXPECT_EQ(MadeComboCount[0][BakaFuke], 0);

    HumanHandCount = 0;
    SettleMonth();
    EXPECT_EQ(MadeComboCount[0][BakaFuke], 1);
    EXPECT_EQ(Score(0), 160 - 65);
    EXPECT_EQ(Score(1), -80 + 50);
    EXPECT_EQ(Score(2), -80 + 15);
}

TEST_F(MonthEnd, BakappanaPaysCombinationsByTheirCountAndNoFieldClass) {
    CurrentGame = GameBakappana;
    FieldClass = FieldSupreme;  // 馬鹿っ花 ignores it
    // Position 0: all ten ribbons (七短 counted 5, 赤短, 青短) and 0, 8, 28, 4, 12, 16: 140.
    // Position 1: 44, 40 and six tens with twelve chaff cards (十二カス counted 2): 100.
    // Position 2: the last twelve chaff cards (十二カス counted 2) and nothing else: フケ役.
    Piles({1, 5, 9, 13, 17, 21, 25, 33, 37, 42, 0, 8, 28, 4, 12, 16},
          {44, 40, 20, 24, 29, 32, 36, 41, 2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23});
    ASSERT_EQ(PilePoints(2, GameBakappana), 0);
    SettleMonth();
    EXPECT_EQ(MadeComboCount[0][BakaShichitan], 5);
    EXPECT_EQ(MadeComboCount[1][BakaJuniKasu], 2);
    EXPECT_EQ(MadeComboCount[2][BakaFuke], 1);
    EXPECT_EQ(Score(0), 180 - 20 - 100 + 60);
    EXPECT_EQ(Score(1), -90 + 40 - 100 + 20);
    EXPECT_EQ(Score(2), -90 - 20 + 200 - 80);
}

struct FeeCase {
    const char* what;
    int humanHand, firstHand;  // 三本 counts held by the human and by position 1
    int expect[5];
};

class FoldFees : public MonthEnd, public ::testing::WithParamInterface<FeeCase> {};

// Four opponents: the human and chosen opponents 0 and 2 (seats 1 and 3) play, opponents 1 and
// 3 sat out at 12.
TEST_P(FoldFees, ThePoolGoesToTheTopScorersAndTheAbsentPayTheirFee) {
    const FeeCase& c = GetParam();
    EvenPiles();
    ChosenCount = 4;
    TableSeat[1] = 1, TableSeat[2] = 3;
    FoldFee[2] = -12, FoldFee[4] = -12;
    MonthEnded = 1;
    HandComboCount[0][HandSanbon] = c.humanHand;
    HandComboCount[1][HandSanbon] = c.firstHand;
    SettleMonth();
    int sum = 0;
    for (int s = 0; s < 5; s++) {
        EXPECT_EQ(Score(s), c.expect[s]) << c.what << ", seat " << s;
        sum += Score(s);
    }
    EXPECT_EQ(sum, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Pool, FoldFees,
                         ::testing::Values(FeeCase{"one top scorer takes 24", 1, 0, {20 + 24, -10, -12, -10, -12}},
                                           FeeCase{"two tied share 12 each", 1, 1, {10 + 12, 10 + 12, -12, -20, -12}},
                                           FeeCase{"three tied at 0 get 8 each", 0, 0, {8, 8, -12, 8, -12}}));

TEST_F(MonthEnd, TotalsAreRecomputedNotAccumulated) {
    MonthScore[0][0] = 10, MonthScore[0][1] = -4, MonthScore[0][2] = 7;
    MonthScore[3][1] = 5;
    ComputeMatchTotals(1);
    ComputeMatchTotals(1);
    EXPECT_EQ(MatchTotal[0], 6);
    EXPECT_EQ(MatchTotal[3], 5);
    ComputeMatchTotals(11);
    EXPECT_EQ(MatchTotal[0], 13);
}

TEST_F(MonthEnd, AMatchStartsAtJanuaryWithEverythingCleared) {
    MonthIndex = 11;
    MonthScore[2][7] = 30;
    MatchTotal[2] = 30;
    FieldClass = FieldLarge;
    CarriedClass = FieldSupreme;
    CurrentFoldFee = 24;
    ResetMatch();
    EXPECT_EQ(MonthIndex, 0);
    EXPECT_EQ(MonthScore[2][7], 0);
    EXPECT_EQ(MatchTotal[2], 0);
    EXPECT_EQ(FieldClass, 0);
    EXPECT_EQ(CarriedClass, 0);
    EXPECT_EQ(CurrentFoldFee, 0);
}

// An earlier match left other characters at the table; until a month of the new match seats
// its players, its own first two opponents hold positions 1 and 2 (the farewell of a match the
// human sat out from start to end is spoken by position 1).
TEST_F(MonthEnd, AMatchStartsWithItsOwnOpponentsAtTheTable) {
    const int chosen[MaxChosen] = {2, 4, 5, 3};
    for (int count = 2; count <= MaxChosen; count++) {
        SCOPED_TRACE(count);
        TableOpponent[1] = 6, TableOpponent[2] = 7;
        TableSeat[1] = 2, TableSeat[2] = 1;
        std::memcpy(ChosenOpponent, chosen, sizeof chosen);
        ChosenCount = count;
        ResetMatch();
        EXPECT_EQ(TableOpponent[1], 2);
        EXPECT_EQ(TableOpponent[2], 4);
        EXPECT_EQ(TableSeat[1], 1);
        EXPECT_EQ(TableSeat[2], 2);
    }
}

}  // namespace
