// Moving and minimising the main window: the caption, and the place remembered during play.
#include <gtest/gtest.h>
#include <cstring>
#include "state/app_state.h"
#include "state/settings.h"
#include "headless_game.h"

namespace {

using MainWindowPlace = HeadlessGame;

// Minimised it is called 花札 and the player area hides with it; restored it shows the game's
// caption again, and the player area comes back.
TEST_F(MainWindowPlace, MinimiseShowsTheProgramName) {
    Then([] {
        GameMode = ModeIdle;
        std::strcpy(WindowTitle, "花札：八八");
        ShowWin(PlayerArea, true);
        MinimiseWin(MainWindow());
        EXPECT_STREQ(WinText(MainWindow()), "花札");
        EXPECT_FALSE(IsWinShown(PlayerArea));
        RestoreWin(MainWindow());
        EXPECT_STREQ(WinText(MainWindow()), "花札：八八");
        EXPECT_TRUE(IsWinShown(PlayerArea));
    });
    Run();
}

// Only a move during play is remembered; the exit writes it, as x, y, width and height.
TEST_F(MainWindowPlace, MoveDuringPlayIsWrittenAtExit) {
    WriteSettings("BKWIN=1 2 3 4\nMYWIN=9 9 9 9\n");
    Then([] {
        Window* main = MainWindow();
        GameMode = ModeIdle;
        SetWinPos(main, 100, 50);
        EXPECT_FALSE(WindowMemory[MemoryMain].moved);
        GameMode = ModePlaying;
        SetWinPos(main, 120, 60);
        EXPECT_TRUE(WindowMemory[MemoryMain].moved);
        GameMode = ModeIdle;
    });
    Run();
    std::string text = ReadBack();
    EXPECT_NE(text.find("BKWIN=120 60 512 384"), std::string::npos) << text;
    EXPECT_NE(text.find("MYWIN=9 9 9 9"), std::string::npos) << text;
}

}  // namespace
