// Whole こいこい matches at the table's windows, the human playing the lowest hand entry and
// stopping at every decision: whenever the human is to play, the windows' card model holds just
// what the month holds; each month has at most one winner and nobody loses points; the match
// ends after the months its options give.
#include <gtest/gtest.h>
#include "cards/month_state.h"
#include "cards/table_state.h"
#include "play/koikoi.h"
#include "play/start_month.h"
#include "play/turns.h"
#include "state/app_state.h"
#include "tests/play/play_fixture.h"

namespace {

class KoikoiMatch : public PlayTable {};

// The month's state and the card model agree card by card, and the stock left is the same.
std::string MirrorBreak() {
    for (int c = 0; c < CardCount; c++)
        if (CardRecord[c].place != KoikoiTable.place[c])
            return "card " + std::to_string(c) + " lies at " + std::to_string(CardRecord[c].place) + ", the month says " +
                std::to_string(KoikoiTable.place[c]);
    if (Stock.top + 1 != KoikoiStockSize - KoikoiTable.stockNext) return "the stock's count";
    if (HumanHandCount != KoikoiHandCount(KoikoiTable, KoikoiHuman)) return "the human's hand count";
    return "";
}

TEST_F(KoikoiMatch, TheTableFollowsTheMonthToTheMatchsEnd) {
    const int monthChoices[] = {0, 1, 2};
    for (uint32_t seed = 1; seed <= 24; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        KoikoiRulesChosen = KoikoiRules{};
        SetKoikoiChoice(KoikoiRulesChosen, OptionMonths, monthChoices[seed % 3]);
        SetKoikoiChoice(KoikoiRulesChosen, OptionEmptyHands, int(seed % 2));
        BeginTestMatch(MatchSetup{seed * 7919u, GameKoikoi, {int(seed % 8)}});
        const int months = KoikoiMonths();
        StartMonth();
        for (int guard = 0; guard < 200 && CurrentGame != GameNone; guard++) {
            ASSERT_EQ(GameMode, ModePlaying) << "month " << MonthIndex;
            ASSERT_EQ(KoikoiTable.turn, KoikoiHuman);
            ASSERT_EQ(KoikoiTable.phase, PhasePlayCard);
            EXPECT_EQ(TableInconsistency(), "") << "month " << MonthIndex;
            EXPECT_EQ(MirrorBreak(), "") << "month " << MonthIndex;
            int entry = LowestHandEntry();
            ASSERT_GE(entry, 0);
            HumanMove(entry);
        }
        EXPECT_EQ(CurrentGame, GameNone);
        EXPECT_EQ(MonthIndex, months);
        for (int m = 0; m < months; m++) {
            EXPECT_GE(MonthScore[0][m], 0) << "month " << m;
            EXPECT_GE(MonthScore[1][m], 0) << "month " << m;
            EXPECT_FALSE(MonthScore[0][m] > 0 && MonthScore[1][m] > 0) << "month " << m;
        }
        for (int s = 0; s < 2; s++) {
            int total = 0;
            for (int m = 0; m < months; m++) total += MonthScore[s][m];
            EXPECT_EQ(MatchTotal[s], total) << "seat " << s;
        }
    }
    KoikoiRulesChosen = KoikoiRules{};
}

}  // namespace
