// The text of the こいこい decision: every combination held with its points, their sum, and what
// 勝負 would pay now with each multiplier that would apply.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "play/koikoi.h"

namespace {

struct CallCase {
    const char* name;
    std::vector<int> pile;  // the human's captured cards
    int otherCalls;         // the opponent's こいこい calls this month
    const char* text;
};

TEST(KoikoiCallText, NamesTheCombinationsAndWhatStoppingPays) {
    // clang-format off
    const CallCase cases[] = {
        {"one combination", {20, 24, 36}, 0,
         "「猪鹿蝶」 5点\n出来役の合計 5点\n勝負すると 5点 ＝ 5点\nこいこいで続けますか，勝負で終えますか"},
        {"seven points and the other's こいこい", {0, 8, 28, 1, 5, 9}, 1,
         "「三光」 5点\n「赤短」 5点\n出来役の合計 10点\n勝負すると 10点 ×2（７点以上） ×2（相手のこいこい） ＝ 40点\n"
         "こいこいで続けますか，勝負で終えますか"},
    };
    // clang-format on
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        KoikoiMonth m{};
        for (int& p : m.place) p = PlaceStock;
        for (int card : c.pile) m.place[card] = PilePlace(KoikoiHuman);
        m.turn = KoikoiHuman;
        m.phase = PhaseDecide;
        m.calls[KoikoiComputer] = c.otherCalls;
        m.winner = -1;
        char text[512];
        FormatKoikoiCall(m, KoikoiHuman, KoikoiRules{}, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

}  // namespace
