// The texts of こいこい's score table: the month's end, the points with the multipliers that
// applied, and the options that changed the result with the choice in force.
#include <gtest/gtest.h>
#include <string>
#include "rules/koikoi_month.h"
#include "scores/score_table.h"
#include "state/settings.h"

namespace {

struct PointsCase {
    int winner, base, seven, call;
    const char* text;
};

TEST(KoikoiScoreTexts, PointsShowEachMultiplier) {
    // clang-format off
    const PointsCase cases[] = {
        {0, 5, 1, 1, "5点 ＝ 5点"},
        {1, 7, 2, 1, "7点 ×2（７点以上） ＝ 14点"},
        {0, 3, 1, 3, "3点 ×3（相手のこいこい） ＝ 9点"},
        {1, 8, 2, 2, "8点 ×2（７点以上） ×2（相手のこいこい） ＝ 32点"},
        {-1, 0, 1, 1, "得点なし"},
    };
    // clang-format on
    for (const PointsCase& c : cases) {
        KoikoiSettlement r;
        r.winner = c.winner;
        r.end = c.winner < 0 ? EndHandsEmpty : EndStopped;
        r.base = c.base;
        r.sevenMultiplier = c.seven;
        r.callMultiplier = c.call;
        r.points = c.base * c.seven * c.call;
        char text[128];
        FormatKoikoiPoints(r, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(KoikoiScoreTexts, ResultNamesTheEndAndTheWinner) {
    std::snprintf(PlayerName, PlayerNameSize, "%s", "貴方");
    KoikoiSettlement r;
    char text[128];
    r.end = EndStopped;
    r.winner = KoikoiHuman;
    FormatKoikoiResult(r, text, sizeof text);
    EXPECT_STREQ(text, "勝負：貴方の勝ち");
    r.end = EndHandsEmpty;
    r.winner = -1;
    FormatKoikoiResult(r, text, sizeof text);
    EXPECT_STREQ(text, "手札が尽きて流れ（誰も勝たない）");
    r.winner = KoikoiHuman;
    FormatKoikoiResult(r, text, sizeof text);
    EXPECT_STREQ(text, "手札が尽きて親権：貴方の勝ち");
}

// Only the options whose other choice would have changed the result are named, in the order
// of the rules dialog, each with the choice in force.
TEST(KoikoiScoreTexts, OptionsThatChangedTheResult) {
    KoikoiSettlement r;
    KoikoiRules rules;
    rules.afterCall = AfterCallPerCall;
    char text[256];
    EXPECT_EQ(FormatKoikoiOptions(r, rules, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    r.options = (1u << OptionAfterCall) | (1u << OptionDoubleAtSeven);
    EXPECT_EQ(FormatKoikoiOptions(r, rules, text, sizeof text), 2);
    EXPECT_STREQ(text, "７点以上は２倍：２倍にする\n相手のこいこいの後：こいこいの回数＋１倍");
}

}  // namespace
