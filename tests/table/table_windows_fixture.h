// The table's real windows on the headless screen, without the message loop of a whole run: a
// month's cards can be put in place and the operations called directly, in virtual time.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "state/app_state.h"
#include "state/paths.h"
#include "state/settings.h"
#include "app/window_classes.h"
#include "cards/table_state.h"
#include "characters/roster.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "cards/month_state.h"
#include "play/begin_match.h"
#include "rules/participation.h"
#include "table/glide.h"
#include "table/window_set.h"
#include "tests/app/settings_fixture.h"

class TableWindows : public SettingsFileTest {
protected:
    std::string executable;

    void SetUp() override {
        SettingsFileTest::SetUp();
        executable = dir + "/hanafuda";
        ExecutableOverride = executable.c_str();
        ScreenOptions options;
        options.headless = true;
        ASSERT_TRUE(OpenScreen(options));
        GameMode = ModeTitle;
        ModalOpen = 0;
        ScaledCards = false;
        CardWidth = 40;
        CardHeight = 62;
        ASSERT_TRUE(RegisterTableClasses());
        ASSERT_TRUE(CreateWindowSet(ShowNormal));
        DeriveSpeed(18);
        // Two opponents at the table for a month in play.
        CurrentGame = GameHachiHachi;
        ChosenCount = 2;
        ChosenOpponent[0] = 0;
        ChosenOpponent[1] = 1;
        TableOpponent[1] = 0;
        TableOpponent[2] = 1;
        TableSeat[1] = 1;
        TableSeat[2] = 2;
        BeginMatch();
        GameMode = ModePlaying;
        ResetCardModel();
    }
    void TearDown() override {
        if (MainWindow()) DestroyWin(MainWindow());
        GameMode = ModeTitle;
        ChosenCount = 0;
        CloseScreen();
        ExecutableOverride = nullptr;
        SettingsFileTest::TearDown();
    }
    // Lets the table handle what is waiting (paints, input, timers) for `ms` of virtual time.
    static void Wait(uint32_t ms = 0) { RunFor(ms); }
    static void Press(Point p, bool down) { InjectMouseButton(p, down); }
    static Point ScreenOf(Window* w, int x, int y) { return ClientToScreen(w, Point{x, y}); }
};
