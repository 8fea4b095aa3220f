// The opponent choice: the pick rules, the prompts and greetings, the warning, the layout.
#include <gtest/gtest.h>
#include <vector>
#include "../app/headless_game.h"
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "characters/roster.h"
#include "opponents/select_opponents.h"
#include "table/message_dialog.h"

namespace {

// Checks how opponents are chosen, first as plain data and then through the dialog. The
// parameterised tests replay clicks on an OpponentPicks with TogglePick and compare the order that
// is left. The dialog tests hand their steps to Then and call Run last; the static helpers find
// controls of whichever dialog is active when a step runs. What the player accepts is read back
// from ChosenCount and ChosenOpponent.
struct PickCase {
    std::vector<int> clicks;
    std::vector<int> picks;
};
// GoogleTest finds this by argument-dependent lookup and prints the clicks as the case's parameter
// value.
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << "clicks";
    for (int i : c.clicks) *os << ' ' << i;
}
class PickRules : public testing::TestWithParam<PickCase> {};

TEST_P(PickRules, KeepPickingOrder) {
    OpponentPicks p{};
    for (int i : GetParam().clicks) TogglePick(&p, i);
    // Compares just the first count entries, in order, so slots beyond count may hold leftovers.
    EXPECT_EQ(std::vector<int>(p.opponent, p.opponent + p.count), GetParam().picks);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Clicks, PickRules, testing::Values(
    PickCase{{7, 0, 6}, {7, 0, 6}},
    PickCase{{1, 2, 3, 4, 5}, {1, 2, 3, 4}},   // a fifth pick does nothing
    PickCase{{1, 2, 3, 1}, {2, 3}},            // unpicking moves the later picks up
    PickCase{{1, 2, 3, 2, 2}, {1, 3, 2}},      // picked again, it goes to the end
    PickCase{{1, 2, 3, 4, 5, 4, 5}, {1, 2, 3, 5}},
    PickCase{{3, 3}, {}}));
// clang-format on

TEST(PickRules, AnswerWhatHappened) {
    // TogglePick answers 1 for a pick added, -1 for one taken away and 0 when four are already
    // picked. The first two calls cancel out, so the loop starts from an empty choice and fills it
    // with 0 to 3.
    OpponentPicks p{};
    EXPECT_EQ(TogglePick(&p, 0), 1);
    EXPECT_EQ(TogglePick(&p, 0), -1);
    for (int i = 0; i < 4; i++) TogglePick(&p, i);
    EXPECT_EQ(TogglePick(&p, 4), 0);
}

// こいこい's one pick: a new click replaces the pick, a click on it takes it back.
struct OnePickCase {
    std::vector<int> clicks;
    std::vector<int> picks;
};
class OnePick : public testing::TestWithParam<OnePickCase> {};

TEST_P(OnePick, KeepsTheLastClicked) {
    OpponentPicks p{};
    for (int i : GetParam().clicks) PickOne(&p, i);
    EXPECT_EQ(std::vector<int>(p.opponent, p.opponent + p.count), GetParam().picks);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Clicks, OnePick, testing::Values(
    OnePickCase{{3}, {3}},
    OnePickCase{{3, 5}, {5}},
    OnePickCase{{3, 3}, {}},
    OnePickCase{{3, 5, 5, 1}, {1}}));
// clang-format on

class OpponentChoice : public HeadlessGame {
protected:
    // Control numbers count up from the character's index: 601 for the name, 701 for the greeting.
    // Character 5 thus has 606 and 706.
    static Window* Name(int i) { return DialogItem(ActiveDialog(), 601 + i); }
    static std::string Prompt() {
        char text[128] = {};
        DialogItemText(ActiveDialog(), 300, text, sizeof text);
        return text;
    }
    static std::string Greeting(int i) {
        char text[128] = {};
        DialogItemText(ActiveDialog(), 701 + i, text, sizeof text);
        return text;
    }
    static bool Checked(int i) { return SendMsg(Name(i), ControlGetCheck) != 0; }
    void Open() {
        Then([] { Command(CmdSelectOpponents); });
    }
};

TEST_F(OpponentChoice, PromptsGreetingsAndCheckMarks) {
    DialogsMayRemain = true;  // the match that follows may ask the player
    Open();
    Then([] {
        // A failed ASSERT leaves only this lambda, here before WinText is given a null window.
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(WinText(ActiveDialog()), "お相手の選択");
        EXPECT_EQ(Prompt(), "お相手の名前をクリックして下さい");
        EXPECT_STREQ(WinText(Name(5)), "姉貴の白石");
        Click(Name(5));
    });
    Then([] {
        EXPECT_EQ(Prompt(), "最低あと１人選んで下さい");
        EXPECT_TRUE(Checked(5));
        EXPECT_NE(Greeting(5), "");
        EXPECT_EQ(Greeting(4), "");
        // The picks are now 5, 0, 1, 2, which is a full table of four.
        for (int i : {0, 1, 2}) Click(Name(i));
    });
    Then([] {
        EXPECT_EQ(Prompt(), "メンバーは揃いました");
        Click(Name(3));  // a fifth: nothing happens
    });
    Then([] {
        EXPECT_EQ(Prompt(), "メンバーは揃いました");
        EXPECT_FALSE(Checked(3));
        EXPECT_EQ(Greeting(3), "");
        Click(Name(5));  // the first pick goes
    });
    Then([] {
        EXPECT_EQ(Prompt(), "必要ならもう１人選んで下さい");
        EXPECT_FALSE(Checked(5));
        // Unpicking overwrites the greeting with full-width spaces, while that of a character
        // never picked is empty.
        EXPECT_EQ(Greeting(5), "　　　　　　　　　　　　");
        // Clicking 0 again leaves 1 and 2, the smallest choice that can be accepted.
        Click(Name(0));
    });
    Then([] {
        EXPECT_EQ(Prompt(), "これでゲームは出来ますが，あと２人まで選べます");
        Click(DialogButton("了解"));
    });
    Then([] {
        ASSERT_EQ(ChosenCount, 2);
        EXPECT_EQ(ChosenOpponent[0], 1);  // the second picked is now the first
        EXPECT_EQ(ChosenOpponent[1], 2);
    });
    Run();
}

// One pick is not enough: the player is told, and the choice stays open with its pick.
TEST_F(OpponentChoice, OnePickIsNotEnough) {
    Open();
    Then([] { Click(Name(2)); });
    Then([] {
        // Emptied first, so that the text compared in the next step can only come from this click.
        MessageText[0] = 0;
        Click(DialogButton("了解"));
    });
    Then([] {
        EXPECT_STREQ(MessageText, "お相手は最低２名選んで下さい");
        EXPECT_STREQ(MessageTitle, "花札：注意");
        // Enter is sent only while the warning is in front; otherwise it would go to the choice
        // dialog below.
        if (ActiveDialog() && std::string(DialogTemplateName(ActiveDialog())) == "MESSAGE") PressKey(KeyEnter);
    });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(DialogTemplateName(ActiveDialog()), "SELECTAITE");
        EXPECT_TRUE(Checked(2));
        EXPECT_EQ(ChosenCount, 0);
        Click(DialogButton("取消"));
    });
    Run();
}

// The dialog is laid out from the font and card sizes, near the main window's corner.
TEST_F(OpponentChoice, LayoutFromTheMetrics) {
    Open();
    Then([] {
        Window* d = ActiveDialog();
        ASSERT_TRUE(d);
        // Expected sizes: gw is a greeting's width, nh a name's height, pad the gap between rows.
        int gw = 12 * CharWidth + 2 * BorderWidth, pad = 4 * BorderHeight, nh = 3 * LineHeight / 2;
        int rh = std::max(LineHeight + 2 * BorderHeight, WinPlacement(DialogItem(d, 11)).Height());
        // The wider of two needs wins: the fixed text line, or four columns of a 40-pixel face and
        // a greeting.
        int width = std::max(2 * DialogFrameWidth + 52 * CharWidth + 160, 2 * DialogFrameWidth + 4 * (40 + gw) + 60);
        int height = rh + 2 * (3 * pad + nh + DialogFrameHeight + 62) + CaptionHeight;
        Rect main = WinRect(MainWindow());
        EXPECT_EQ(WinRect(d),
                  MakeRect(std::min((ScreenWidth - width) / 2, main.left + 10),
                           std::min((ScreenHeight - height) / 2, main.top + 2 * CaptionHeight), width, height));
        Rect client = ClientRect(d);
        Rect cancel = WinPlacement(DialogItem(d, 11));
        EXPECT_EQ(cancel.right, client.Width() - CharWidth);
        EXPECT_EQ(cancel.top, client.Height() - DialogFrameHeight - rh);
        EXPECT_EQ(WinPlacement(DialogItem(d, 10)).right, cancel.left - CharWidth);
        // Character 5 is in the second row, second column.
        int cell = 40 + gw + 10;
        // With four characters to a row, 5 is row 1, column 1, so one cell width and one row
        // height are added.
        EXPECT_EQ(WinPlacement(Name(5)), MakeRect(cell + 3 * CharWidth, 3 * pad + nh + 62, 16 * CharWidth, nh));
        // The greeting's top is the name's top plus nh + pad, so it starts one gap below the name.
        EXPECT_EQ(WinPlacement(DialogItem(d, 706)), MakeRect(cell + 55, 62 + 2 * (nh + 2 * pad), gw, 62));
        Click(DialogButton("取消"));
    });
    Run();
}

// For こいこい the dialog takes one character: the prompt says so, a second pick replaces the
// first with its greeting, and 了解 with none picked is answered with a message.
TEST_F(OpponentChoice, KoikoiTakesExactlyOne) {
    DialogsMayRemain = true;  // the match that follows may ask the player
    Then([] { CurrentGame = GameKoikoi; });  // as ゲーム選択 leaves it
    Open();
    Then([] {
        EXPECT_EQ(Prompt(), "こいこいのお相手を１人クリックして下さい");
        MessageText[0] = 0;
        Click(DialogButton("了解"));
    });
    Then([] {
        EXPECT_STREQ(MessageText, "こいこいのお相手を１名選んで下さい");
        if (ActiveDialog() && std::string(DialogTemplateName(ActiveDialog())) == "MESSAGE") PressKey(KeyEnter);
    });
    Then([] { Click(Name(2)); });
    Then([] { Click(Name(6)); });
    Then([] {
        EXPECT_FALSE(Checked(2));
        EXPECT_EQ(Greeting(2), "　　　　　　　　　　　　");
        EXPECT_TRUE(Checked(6));
        EXPECT_NE(Greeting(6), "");
        EXPECT_EQ(Prompt(), "お相手は決まりました（別の人をクリックすると替わります）");
        Click(DialogButton("了解"));
    });
    Then([] {
        EXPECT_EQ(ChosenCount, 1);
        EXPECT_EQ(ChosenOpponent[0], 6);
    });
    Run();
    CurrentGame = GameNone;
}

}  // namespace
