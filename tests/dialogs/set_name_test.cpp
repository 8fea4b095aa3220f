// The name dialog: what is typed becomes the name, cut at five double-byte characters, in the
// settings file and the player area's caption, with the role while a month is played.
#include <gtest/gtest.h>
#include "state/settings.h"
#include "dialogs/set_name.h"
#include "rules/dealer.h"
#include "settings_dialog_fixture.h"
#include "platform/translate.h"
#include "table/window_set.h"

namespace {

struct NameCase {
    const char8_t* typed;  // UTF-8, as the keyboard gives it
    const char* name;      // CP932
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << reinterpret_cast<const char*>(c.typed); }

class NameTyped : public SettingsDialog, public testing::WithParamInterface<NameCase> {};

TEST_P(NameTyped, BecomesTheName) {
    static NameCase c;
    c = GetParam();
    Then([] { Command(CmdName); });
    Then([] {
        ASSERT_STREQ(OpenName(), "SETNAME");
        EXPECT_EQ(ItemText(150), "貴方");
        Type(c.typed);
    });
    Then([] { Click(Item(10)); });
    Then([] {
        EXPECT_EQ(OpenName(), nullptr);
        EXPECT_STREQ(PlayerName, c.name);
        EXPECT_STREQ(WinText(PlayerArea), c.name);
    });
    Run();
    EXPECT_EQ(Key("NAME"), c.name);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, NameTyped, testing::Values(
    NameCase{u8"田中", "田中"},
    NameCase{u8"一二三四五六", "一二三四五"},           // six double-byte characters: five are kept
    NameCase{u8"abcdefghijkl", "abcdefghij"},
    NameCase{u8"ｱｲ太郎ｳｴｵｶｷ", "ｱｲ太郎ｳｴｵｶ"},            // half-width katakana are one byte each
    NameCase{u8"aあいうえお", "aあいうえ"}));             // the fifth kanji would not fit whole
// clang-format on

TEST(CutAtCharacter, NeverSplitsACharacter) {
    char text[] = "a一二三四五";
    CutAtCharacter(text, 10);
    EXPECT_STREQ(text, "a一二三四");
    char ascii[] = "abc";
    CutAtCharacter(ascii, 10);
    EXPECT_STREQ(ascii, "abc");
}

class NameDialog : public SettingsDialog {};

// 取消 keeps the name, the file and the caption; Esc does not close the dialog.
TEST_F(NameDialog, CancelChangesNothing) {
    Then([] {
        SetWinText(PlayerArea, "貴方");
        Command(CmdName);
    });
    Then([] { Type(u8"山田"); });
    Then([] { PressKey(KeyEscape); });
    Then([] {
        EXPECT_STREQ(OpenName(), "SETNAME");
        Click(Item(11));
    });
    Then([] {
        EXPECT_EQ(OpenName(), nullptr);
        EXPECT_STREQ(PlayerName, "貴方");
        EXPECT_STREQ(WinText(PlayerArea), "貴方");
    });
    Run();
    EXPECT_EQ(Key("NAME"), "-");
}

// In English the default name shows as "You"; kept as it is, the settings keep the default, so
// that Japanese shows it as 貴方 again.
TEST_F(NameDialog, TheDefaultNameShowsInTheLanguageInUse) {
    WriteSettings("LANGUAGE=en\n");
    Then([] { Command(CmdName); });
    Then([] {
        EXPECT_EQ(ItemText(150), "You");
        Click(Item(10));
    });
    Then([] { EXPECT_STREQ(PlayerName, "貴方"); });
    Run();
    UseCatalogue(nullptr);
    EXPECT_EQ(Key("NAME"), "貴方");
}

// During a month the caption is the new name with the human's role, as the deal gave it.
TEST_F(NameDialog, DuringAMonthTheRoleFollows) {
    static const char* const roles[] = {"：親", "：胴ニ", "：びき"};
    for (int dealer = 0; dealer < 3; dealer++) {
        Then([dealer] {
            GameMode = ModePlaying;
            Dealer = dealer;
            Command(CmdName);
        });
        Then([] { Type(u8"花子"); });
        Then([] { PressKey(KeyEnter); });
        Then([dealer] {
            EXPECT_EQ(std::string(WinText(PlayerArea)), std::string("花子") + roles[dealer]) << "dealer " << dealer;
        });
    }
    Then([] { GameMode = ModeTitle; });
    Run();
}

}  // namespace
