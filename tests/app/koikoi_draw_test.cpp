// The first dealer's draw of a こいこい match at its real dialog: the row of face-down cards, the
// player's click, the two cards shown with who deals, and a draw of one month and class made
// again; the rule that decides it from the two cards.
#include <gtest/gtest.h>
#include <string>
#include "app/hanamenu.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "headless_game.h"
#include "rules/koikoi_month.h"
#include "state/app_state.h"
#include "table/koikoi_draw_dialog.h"

namespace {

// The row and the computer's pick come from the generator: a draw made from a seed is the draw
// the dialog shows after that seed.
TEST(KoikoiDraw, TheEarlierMonthDealsAndATieDrawsAgain) {
    int ties = 0, made = 0;
    for (uint32_t seed = 1; seed <= 400; seed++) {
        SeedRandom(seed);
        DealerDraw draw;
        LayDealerDraw(&draw, DealerDrawCards);
        ASSERT_EQ(draw.count, DealerDrawCards);
        MakeDealerDraw(&draw, 3);
        ASSERT_EQ(draw.human, 3);
        ASSERT_NE(draw.computer, 3) << "the computer takes another card";
        ASSERT_GE(draw.computer, 0);
        int h = draw.cards[draw.human], c = draw.cards[draw.computer];
        ASSERT_NE(h, c);
        char text[256];
        FormatDealerDraw(draw, text, sizeof text);
        std::string shown = text;
        if (CardMonth(h) == CardMonth(c) && CardPoints[h] == CardPoints[c]) {
            ties++;
            EXPECT_EQ(draw.dealer, -1);
            EXPECT_NE(shown.find("引き直します"), std::string::npos) << shown;
            continue;
        }
        made++;
        int earlier = CardMonth(h) != CardMonth(c) ? (CardMonth(h) < CardMonth(c) ? 0 : 1)
                                                   : (CardPoints[h] > CardPoints[c] ? 0 : 1);
        EXPECT_EQ(draw.dealer, earlier) << h << " against " << c;
        EXPECT_NE(shown.find("が親です"), std::string::npos) << shown;
    }
    EXPECT_GT(ties, 0) << "no seed of the range draws a tie";
    EXPECT_GT(made, 0);
}

using KoikoiDrawDialog = HeadlessGame;

// The draw opens with the first match of こいこい; a click on a card turns both drawn cards and
// shows 了解, which closes the draw with a dealer; the month is then dealt.
TEST_F(KoikoiDrawDialog, AClickDrawsAndOkDeals) {
    DialogsMayRemain = true;
    Then([] {
        CurrentGame = GameKoikoi;
        ChosenOpponent[0] = 4;
        ChosenCount = 1;
        Command(CmdSelectOpponents);
    });
    Then([] { Click(DialogButton("永観導師")); });
    Then([] { Click(DialogButton("了解")); });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        ASSERT_STREQ(DialogTemplateName(ActiveDialog()), "FUDAHIKI");
        EXPECT_FALSE(IsWinVisible(DialogItem(ActiveDialog(), 10))) << "了解 waits for the pick";
        Click(DialogItem(ActiveDialog(), DealerDrawFirstCard + 5));
    });
    Then([] {
        ASSERT_STREQ(DialogTemplateName(ActiveDialog()), "FUDAHIKI");
        char text[256] = {};
        DialogItemText(ActiveDialog(), 300, text, sizeof text);
        std::string shown = text;
        EXPECT_EQ(shown.rfind("貴方：", 0), 0u) << shown;
        EXPECT_NE(shown.find("永観導師："), std::string::npos) << shown;
        EXPECT_FALSE(IsWinEnabled(DialogItem(ActiveDialog(), DealerDrawFirstCard))) << "the row takes no more picks";
        ASSERT_TRUE(IsWinVisible(DialogItem(ActiveDialog(), 10)));
        Click(DialogItem(ActiveDialog(), 10));
    });
    Then([] {
        // Unless the draw tied and is made again (or a dealt hand won at once), the month is dealt
        // with its dealer, who has played first.
        if (ActiveDialog()) return;
        ASSERT_TRUE(Dealer == KoikoiHuman || Dealer == KoikoiComputer);
        EXPECT_EQ(KoikoiHandCount(KoikoiTable, KoikoiHuman) + KoikoiHandCount(KoikoiTable, KoikoiComputer),
                  2 * KoikoiHandSize - (Dealer == KoikoiComputer ? 1 : 0));
        EXPECT_EQ(KoikoiTable.turn, KoikoiHuman);
    });
    Run();
    CurrentGame = GameNone;
}

}  // namespace
