// The main window's menu: its start states, the sound check marks, the exit question, the
// about box and the keys of the title screen.
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <set>
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "state/settings.h"
#include "headless_game.h"
#include "platform/menu.h"

namespace {

using Menu = HeadlessGame;

// A command id names one item of the bar, and a letter one item of its pop-up: an id given twice
// runs one item's command for the other, a letter given twice leaves one item out of reach.
TEST(MenuBar, EachItemHasItsOwnIdAndLetter) {
    std::set<int> ids;
    for (const MenuItem* popup = HanaMenu.bar; popup->text; ++popup) {
        std::set<char> letters;
        for (const MenuItem* item = popup->items; item && (item->text || item->flags & MenuItemSeparator); ++item) {
            if (item->flags & MenuItemSeparator) continue;
            EXPECT_TRUE(ids.insert(item->id).second) << "id " << item->id << " twice";
            const char* amp = std::strchr(item->text, '&');
            ASSERT_TRUE(amp && amp[1]) << item->id << " has no letter";
            EXPECT_TRUE(letters.insert(char(std::toupper((unsigned char)amp[1]))).second)
                << "letter " << amp[1] << " twice in one pop-up (" << item->id << ")";
        }
    }
    EXPECT_GT(ids.size(), 20u);
}

TEST_F(Menu, StartStates) {
    Then([] {
        Window* main = MainWindow();
        for (int id : {110, 130, 140, 160, 161, 162, 170, 180, 181, 182, 183, 185, 190, 192, 193, 194, 100}) {
            EXPECT_TRUE(HasMenuItem(main, id)) << id;
            EXPECT_TRUE(IsMenuItemEnabled(main, id)) << id;
        }
        EXPECT_TRUE(HasMenuItem(main, 125));
        EXPECT_FALSE(IsMenuItemEnabled(main, 125));
        EXPECT_FALSE(HasMenuItem(main, 120));
    });
    Run();
}

struct SoundCase {
    const char* settings;
    int checked;
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << '"' << c.settings << '"'; }
class SoundItems : public HeadlessGame, public testing::WithParamInterface<SoundCase> {};

// Exactly one sound item carries the check mark, the one of the settings read.
TEST_P(SoundItems, OneCheckedFromTheSettings) {
    WriteSettings(GetParam().settings);
    int expected = GetParam().checked;
    Then([expected] {
        for (int id : {181, 182, 183}) EXPECT_EQ(IsMenuItemChecked(MainWindow(), id), id == expected) << id;
    });
    Run();
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Settings, SoundItems, testing::Values(
    SoundCase{"", 183}, SoundCase{"SOUND=1\n", 181}, SoundCase{"SOUND=1\nWAV=1\n", 182},
    SoundCase{"SOUND=2\nWAV=1\n", 183}, SoundCase{"SOUND=0\nWAV=1\n", 183}));
// clang-format on

// The commands move the check mark; 音なし keeps the kind of sound chosen before.
TEST_F(Menu, SoundCommandsMoveTheCheckMark) {
    struct Step {
        int command, checked, soundOn, waveMidi;
    };
    static const Step steps[] = {{182, 182, 1, 1}, {183, 183, 0, 1}, {181, 181, 1, 0}, {183, 183, 0, 0}};
    for (const Step& s : steps) {
        Then([s] { Command(s.command); });
        Then([s] {
            for (int id : {181, 182, 183}) EXPECT_EQ(IsMenuItemChecked(MainWindow(), id), id == s.checked) << id;
            EXPECT_EQ(SoundOn, s.soundOn);
            EXPECT_EQ(WaveMidiMode, s.waveMidi);
        });
    }
    Run();
}

// 終了 asks first: いいえ keeps the game, はい ends it.
TEST_F(Menu, ExitAsksFirst) {
    Then([] { Command(140); });
    Then([] {
        ASSERT_TRUE(DialogButton("いいえ"));
        Click(DialogButton("いいえ"));
    });
    Then([] {
        EXPECT_TRUE(MainWindow());
        EXPECT_FALSE(ActiveDialog());
        Command(140);
    });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(WinText(ActiveDialog()), "花札：お知らせ");
        EXPECT_TRUE(DialogButton("ゲームを終了します"));
        ASSERT_TRUE(DialogButton("はい"));
        Click(DialogButton("はい"));
    });
    Then([] { ADD_FAILURE() << "the game goes on after はい"; });
    EXPECT_EQ(Run(), 0);
}

// The about box is modal while open, and Esc closes it.
TEST_F(Menu, AboutBoxClosesWithEsc) {
    Then([] { Command(100); });
    Then([] {
        Window* about = ActiveDialog();
        ASSERT_TRUE(about);
        EXPECT_STREQ(WinText(about), "月影のバージョン情報");
        EXPECT_TRUE(DialogButton("Version 2.03"));
        EXPECT_EQ(ModalOpen, 1);
        PressKey(KeyEscape);
    });
    Then([] {
        EXPECT_FALSE(ActiveDialog());
        EXPECT_EQ(ModalOpen, 0);
    });
    Run();
}

// On the title screen an arrow key starts moving the main window from the keyboard, with the
// pointer on its middle; Tab does nothing there.
TEST_F(Menu, ArrowKeysMoveTheWindow) {
    Then([] {
        SetFocusWin(MainWindow());
        SendMsg(MainWindow(), MsgKeyDown, KeyTab);
        EXPECT_EQ(FocusWin(), MainWindow());
        SendMsg(MainWindow(), MsgKeyDown, KeyLeft);
        EXPECT_EQ(PointerPos(), (Point{512, 384}));
    });
    Then([] {
        PressKey(KeyRight);
        PressKey(KeyRight);
        PressKey(KeyEnter);
    });
    Then([] { EXPECT_GT(WinRect(MainWindow()).left, 256); });
    Run();
}

}  // namespace
