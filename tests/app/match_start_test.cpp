// From the title screen to the first month: the game choice, the opponent choice and the
// windows in their match places.
#include <gtest/gtest.h>
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "headless_game.h"
#include "characters/roster.h"
#include "platform/menu.h"
#include "table/match_places.h"

namespace {

struct GeometryCase {
    int screenHeight, cardWidth, cardHeight, charWidth;
    Rect main, playerArea;
};
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << "screen height " << c.screenHeight << ", card " << c.cardWidth << "x" << c.cardHeight << ", char "
        << c.charWidth;
}
class MatchGeometryTest : public testing::TestWithParam<GeometryCase> {};

// Both windows as wide as each other and centred together; the player area stays on the screen.
TEST_P(MatchGeometryTest, PlacesTableAndPlayerArea) {
    const GeometryCase& c = GetParam();
    ScreenWidth = 1024;
    ScreenHeight = c.screenHeight;
    BorderHeight = 1;
    CaptionHeight = 20;
    CardWidth = c.cardWidth;
    CardHeight = c.cardHeight;
    CharWidth = c.charWidth;
    DoubleCharWidth = 2 * c.charWidth;
    MatchGeometry g = ComputeMatchGeometry();
    EXPECT_EQ(g.main, c.main);
    EXPECT_EQ(g.playerArea, c.playerArea);
    CardWidth = 40;
    CardHeight = 62;
    CharWidth = 8;
    DoubleCharWidth = 16;
    ScreenHeight = 768;
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, MatchGeometryTest, testing::Values(
    GeometryCase{768, 40, 62, 8, MakeRect(352, 206, 320, 249), MakeRect(352, 458, 320, 105)},
    GeometryCase{768, 80, 124, 8, MakeRect(192, 82, 640, 435), MakeRect(192, 520, 640, 167)},
    GeometryCase{768, 40, 62, 12, MakeRect(308, 206, 408, 249), MakeRect(308, 458, 408, 105)},
    GeometryCase{480, 80, 124, 8, MakeRect(192, -62, 640, 435), MakeRect(192, 313, 640, 167)}));
// clang-format on

using MatchStart = HeadlessGame;

// The choices by mouse: 馬鹿っ花, then three opponents; the match starts in their order.
TEST_F(MatchStart, ChoicesStartTheMatch) {
    DialogsMayRemain = true;  // the first month's set-up may ask the player
    Then([] { Command(CmdSelectGame); });
    Then([] {
        Window* dialog = ActiveDialog();
        ASSERT_TRUE(dialog);
        EXPECT_STREQ(DialogTemplateName(dialog), "SELGAME");
        EXPECT_EQ(GameMode, ModeIdle);  // the title is gone before the choice shows
        EXPECT_EQ(ModalOpen, 0);
        Click(DialogButton("馬鹿っ花"));
    });
    Then([] { Click(DialogButton("了解")); });
    Then([] {
        Window* dialog = ActiveDialog();
        ASSERT_TRUE(dialog);
        EXPECT_STREQ(DialogTemplateName(dialog), "SELECTAITE");
        EXPECT_STREQ(WinText(MainWindow()), "花札：馬鹿っ花");
        EXPECT_EQ(CurrentGame, 2);
        Click(DialogButton("札士の白田"));
        Click(DialogButton("親戚の緑"));
        Click(DialogButton("後輩の天野"));
    });
    Then([] { Click(DialogButton("了解")); });
    Then([] {
        ASSERT_EQ(ChosenCount, 3);
        EXPECT_EQ(ChosenOpponent[0], 7);
        EXPECT_EQ(ChosenOpponent[1], 0);
        EXPECT_EQ(ChosenOpponent[2], 6);
        MatchGeometry g = ComputeMatchGeometry();
        EXPECT_EQ(WinRect(MainWindow()), g.main);
        EXPECT_EQ(WinRect(PlayerArea), g.playerArea);
        EXPECT_TRUE(IsWinVisible(PlayerArea));
        EXPECT_STREQ(WinText(PlayerArea), "貴方");
        EXPECT_FALSE(IsMenuItemEnabled(MainWindow(), CmdSelectGame));
        EXPECT_TRUE(IsMenuItemEnabled(MainWindow(), CmdScoreTable));
    });
    Run();
}

// Cancelling the opponents leaves an empty table under the game's caption; the game choice
// can be made again, and opens on the game chosen last.
TEST_F(MatchStart, CancelLeavesTheTableEmpty) {
    Then([] { Command(CmdSelectGame); });
    Then([] { Click(DialogButton("馬鹿っ花")); });
    Then([] { Click(DialogButton("了解")); });
    Then([] { Click(DialogButton("取消")); });
    Then([] {
        EXPECT_FALSE(ActiveDialog());
        EXPECT_EQ(GameMode, ModeIdle);
        EXPECT_EQ(ChosenCount, 0);
        EXPECT_STREQ(WinText(MainWindow()), "花札：馬鹿っ花");
        EXPECT_TRUE(IsMenuItemEnabled(MainWindow(), CmdSelectGame));
        EXPECT_FALSE(IsWinVisible(PlayerArea));
        Command(CmdSelectGame);
    });
    Then([] {
        ASSERT_TRUE(DialogButton("馬鹿っ花"));
        EXPECT_EQ(SendMsg(DialogButton("馬鹿っ花"), ControlGetCheck), 1);
        EXPECT_EQ(SendMsg(DialogButton("八八（はちはち）"), ControlGetCheck), 0);
        PressKey(KeyEscape);  // ignored
    });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        Click(DialogButton("八八（はちはち）"));
        PressKey(KeyEnter);
    });
    Then([] { Click(DialogButton("取消")); });
    Then([] { EXPECT_STREQ(WinText(MainWindow()), "花札：八八"); });
    Run();
}

}  // namespace

namespace {

// The same with the keyboard alone: Alt+G and G for the game choice, the arrows for the game,
// Tab and the space bar for the opponents, Enter to confirm.
TEST_F(MatchStart, KeyboardAlone) {
    DialogsMayRemain = true;
    Then([] {
        InjectKey(KeyAlt, true);
        PressKey('G');
        InjectKey(KeyAlt, false);
    });
    Then([] { PressKey('G'); });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(DialogTemplateName(ActiveDialog()), "SELGAME");
        PressKey(KeyDown);
    });
    Then([] { PressKey(KeyEnter); });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(DialogTemplateName(ActiveDialog()), "SELECTAITE");
        EXPECT_EQ(CurrentGame, 2);
        PressKey(KeySpace);  // the first name has the focus
        PressKey(KeyTab);
        PressKey(KeySpace);
        PressKey(KeyTab);
        PressKey(KeySpace);
    });
    Then([] {
        for (int i = 0; i < 6; i++) PressKey(KeyTab);  // past the other names to 了解
    });
    Then([] {
        EXPECT_EQ(FocusWin(), DialogButton("了解"));
        PressKey(KeyEnter);
    });
    Then([] {
        ASSERT_EQ(ChosenCount, 3);
        EXPECT_EQ(ChosenOpponent[0], 0);
        EXPECT_EQ(ChosenOpponent[2], 2);
        EXPECT_EQ(WinRect(MainWindow()), ComputeMatchGeometry().main);
    });
    Run();
}

}  // namespace
