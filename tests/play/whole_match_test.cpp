// Whole matches of both games played at the table with a human who always plays the lowest
// hand entry: the card model stays consistent, every month draws exactly its 21 stock cards, each
// month's scores sum to zero and the match ends after twelve months.
#include <gtest/gtest.h>

#include "state/app_state.h"
#include "cards/table_state.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "play/turns.h"
#include "tests/play/play_fixture.h"
#include "rules/dealer.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "play/start_month.h"

namespace {

struct MatchLog {
    int months = 0;
    int satOut = 0;
    int endedEarly = 0;
    bool anyFee[MatchMonths] = {};
};

int SeatPlays(int position) {
    int n = 0;
    for (int i = 0; i < HandSize; i++) n += SeatCardList[position - 1].entry[i].state == EntryPlayed;
    return n;
}

bool AnyMadeCombination() {
    for (auto& row : MadeComboCount)
        for (int v : row)
            if (v > 0) return true;
    return false;
}

// Plays the match the way the message loop would: the human's double-clicks, and the click
// that StartMonth posts for a month the human sits out, handed on to his card.
MatchLog PlayMatch(const MatchSetup& setup) {
    MatchLog log;
    BeginTestMatch(setup);
    StartMonth();
    for (int guard = 0; guard < 200 && CurrentGame != GameNone; guard++) {
        if (GameMode == ModeSeated && !HumanPlays) {
            for (int s = 0; s <= ChosenCount; s++) log.anyFee[MonthIndex] |= FoldFee[s] != 0;
            log.satOut++;
            log.months++;
            if (RunSitOutClick()) continue;
            ADD_FAILURE() << "month " << MonthIndex << " is sat out without the click that plays it";
            break;
        }
        EXPECT_EQ(GameMode, ModePlaying);
        EXPECT_EQ(TableInconsistency(), "") << "month " << MonthIndex;
        EXPECT_EQ(Stock.top + 1 + PlaysMade(), 21) << "month " << MonthIndex;
        if (!MonthEnded) {
            // The rotation runs from the dealer through positions 2, 1, 0.
            int done = HandSize - HumanHandCount;
            EXPECT_EQ(SeatPlays(1), done + (Dealer != 0)) << "month " << MonthIndex << " dealer " << Dealer;
            EXPECT_EQ(SeatPlays(2), done + (Dealer == 2)) << "month " << MonthIndex << " dealer " << Dealer;
        }
        int entry = LowestHandEntry();
        EXPECT_GE(entry, 0);
        if (!PlayHumanTurn(entry)) continue;

        EXPECT_EQ(TableInconsistency(), "") << "month " << MonthIndex << " at its end";
        for (int s = 0; s <= ChosenCount; s++) log.anyFee[MonthIndex] |= FoldFee[s] != 0;
        if (MonthEnded) {
            log.endedEarly++;
            EXPECT_EQ(setup.game, GameHachiHachi);
            EXPECT_TRUE(AnyMadeCombination());
        } else {
            EXPECT_EQ(Stock.top, -1);
            EXPECT_EQ(GameMode, ModeStockEmpty);
            for (int c = 0; c < CardCount; c++) EXPECT_GE(CardRecord[c].place, PlacePile0) << "card " << c;
        }
        log.months++;
        EndMonth();
    }
    return log;
}

void ExpectScoresBalanced(const MatchLog& log, int seats) {
    for (int m = 0; m < MatchMonths; m++) {
        int sum = 0;
        for (int s = 0; s < seats; s++) sum += MonthScore[s][m];
        // The fee pool is shared among at most three top scorers and every fee is a multiple
        // of 12, so the division never leaves a remainder to lose.
        EXPECT_EQ(sum, 0) << "month " << m << (log.anyFee[m] ? " with fees" : "");
    }
    for (int s = 0; s < seats; s++) {
        int total = 0;
        for (int m = 0; m < MatchMonths; m++) total += MonthScore[s][m];
        EXPECT_EQ(MatchTotal[s], total) << "seat " << s;
    }
}

struct Lineup {
    int game;
    std::vector<int> opponents;
};

class WholeMatch : public PlayTable, public ::testing::WithParamInterface<Lineup> {};

TEST_P(WholeMatch, PlaysTwelveConsistentMonthsOverManySeeds) {
    const Lineup& lineup = GetParam();
    int satOut = 0, early = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        MatchLog log = PlayMatch(MatchSetup{seed * 7919u, lineup.game, lineup.opponents});
        ASSERT_EQ(log.months, MatchMonths);
        EXPECT_EQ(MonthIndex, MatchMonths);
        EXPECT_EQ(GameMode, ModeIdle);
        // The player stops after the match, which clears the choice of game and opponents.
        EXPECT_EQ(CurrentGame, GameNone);
        ExpectScoresBalanced(log, int(lineup.opponents.size()) + 1);
        satOut += log.satOut;
        early += log.endedEarly;
    }
    // Only four opponents leave the human a choice, and the answering player sits out when a
    // second pass still leaves three of them in.
    if (lineup.opponents.size() == 4) EXPECT_GT(satOut, 0);
    else EXPECT_EQ(satOut, 0);
    if (lineup.game == GameHachiHachi) {
        EXPECT_GT(early, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothGames, WholeMatch,
                         ::testing::Values(Lineup{GameHachiHachi, {0, 1}}, Lineup{GameHachiHachi, {7, 0, 6}},
                                           Lineup{GameHachiHachi, {2, 3, 4, 5}}, Lineup{GameBakappana, {5, 6}},
                                           Lineup{GameBakappana, {1, 2, 3}}, Lineup{GameBakappana, {4, 5, 6, 7}}));

}  // namespace
