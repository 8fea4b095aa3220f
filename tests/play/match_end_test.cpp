// The end of a match: who won, and the state the player is left in after stopping.
#include <gtest/gtest.h>

#include <cstring>
#include "state/app_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "rules/participation.h"
#include "tests/play/play_fixture.h"

namespace {

struct WinCase {
    int chosen;
    int totals[5];
    bool won;
};

class Winner : public ::testing::TestWithParam<WinCase> {};

// The human must lead every opponent; a tie for the lead is a loss.
TEST_P(Winner, OnlyAClearLeadWins) {
    const WinCase& c = GetParam();
    ChosenCount = c.chosen;
    std::memcpy(MatchTotal, c.totals, sizeof MatchTotal);
    EXPECT_EQ(HumanWonTheMatch(), c.won);
}

INSTANTIATE_TEST_SUITE_P(Totals, Winner,
                         ::testing::Values(WinCase{2, {10, 9, -19}, true}, WinCase{2, {10, 10, -20}, false},
                                           WinCase{4, {5, 0, 0, 0, 6}, false}, WinCase{4, {5, 0, 0, 0, 4}, true},
                                           WinCase{3, {-1, -2, -3, -4}, true}, WinCase{3, {0, 0, 0, 0}, false}));

using EndOfMatch = PlayTable;

TEST_F(EndOfMatch, StoppingLeavesNoGameAndAnEmptyTable) {
    CurrentGame = GameBakappana;
    ChosenCount = 3;
    TableOpponent[1] = 2;
    MatchTotal[0] = 40, MatchTotal[1] = 10, MatchTotal[2] = -20, MatchTotal[3] = -30;
    for (int c = 0; c < CardCount; c++) CardRecord[c].place = PlacePile1;
    Stock.top = -1;
    EXPECT_FALSE(EndMatch());
    EXPECT_EQ(HumanWonMatch, 1);
    EXPECT_EQ(CurrentGame, GameNone);
    EXPECT_EQ(ChosenCount, 0);
    EXPECT_EQ(GameMode, ModeIdle);
    EXPECT_STREQ(WindowTitle, "花札");
    EXPECT_EQ(Stock.top, CardCount - 1);
    for (int c = 0; c < CardCount; c++) {
        EXPECT_EQ(CardRecord[c].place, PlaceStock) << c;
        EXPECT_EQ(Stock.card[c], c);
    }
    EXPECT_EQ(PlayerCardList.count, 0);
}

// The ceremony draws one number for the farewell line and two for each of the twelve cards
// of the shower, nothing else, so a seeded game goes on the same after a match.
TEST_F(EndOfMatch, DrawsTheFarewellThenTwoNumbersPerShowerCard) {
    for (int game : {GameHachiHachi, GameBakappana}) {
        CurrentGame = game;
        ChosenCount = 2;
        TableOpponent[1] = 3;
        SeedRandom(12345);
        for (int i = 0; i < 1 + 2 * MonthCount; i++) Random();
        uint32_t expected = RandomState();
        SeedRandom(12345);
        EndMatch();
        EXPECT_EQ(RandomState(), expected) << "game " << game;
    }
}

}  // namespace
