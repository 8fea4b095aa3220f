// The help command: the help file beside the program in the help viewer, held like the other
// dialogs of the menu, or a warning when the file is missing, after which the game goes on.
#include <gtest/gtest.h>
#include <cstdio>
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "headless_game.h"
#include "platform/help.h"

namespace {

using HelpCommand = HeadlessGame;

TEST_F(HelpCommand, OpensTheHelpFileBesideTheProgram) {
    std::string help = dir + "/hanafuda.hlp";
    FILE* f = std::fopen(help.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("花札の遊び方\n八八\n馬鹿っ花\n", f);
    std::fclose(f);
    Then([] { Command(CmdHelp); });
    Then([this] {
        EXPECT_STREQ(HelpPath, (dir + "/hanafuda.hlp").c_str());
        Window* viewer = ActiveDialog();
        ASSERT_TRUE(viewer);
        EXPECT_STREQ(DialogTemplateName(viewer), "HELPVIEW");
        EXPECT_EQ(WinOwner(viewer), MainWindow());
        EXPECT_EQ(HelpView().lineCount, 3);
        EXPECT_EQ(ModalOpen, 1);
        EXPECT_FALSE(IsWinEnabled(MainWindow()));
        PressKey(KeyEscape);
    });
    Then([] {
        EXPECT_EQ(ActiveDialog(), nullptr);
        EXPECT_EQ(ModalOpen, 0);
        EXPECT_TRUE(IsWinEnabled(MainWindow()));
        EXPECT_EQ(GameMode, ModeTitle);
    });
    Run();
}

TEST_F(HelpCommand, WarnsWhenTheHelpFileIsMissingAndTheGameGoesOn) {
    Then([] { Command(CmdHelp); });
    Then([] {
        Window* box = ActiveDialog();
        ASSERT_TRUE(box);
        EXPECT_EQ(DialogTemplateName(box), nullptr);  // a message box
        EXPECT_STREQ(WinText(box), "花札：警告");
        EXPECT_TRUE(DialogButton("ヘルプファイルが見つかりません"));
        PressKey(KeyEnter);
    });
    Then([] {
        EXPECT_EQ(ActiveDialog(), nullptr);
        EXPECT_EQ(ModalOpen, 0);
        EXPECT_TRUE(IsWinEnabled(MainWindow()));
        Command(CmdSelectGame);  // the menu still works
    });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(DialogTemplateName(ActiveDialog()), "SELGAME");
        EndDialog(ActiveDialog(), 1);
    });
    DialogsMayRemain = true;
    Run();
}

}  // namespace
