// The beep melody dialog: an event's melody shown, tried with 再生 (heard in beep mode only) and
// stored with 登録 in the settings file at once.
#include <gtest/gtest.h>
#include <cstring>
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "state/settings.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "tests/app/headless_game.h"

namespace {

using SelectSoundDialog = HeadlessGame;

static Window* Item(int id) { return DialogItem(ActiveDialog(), id); }
// Reads text field 150 again on each call, so a step sees what the dialog shows after the click of
// the step before it.
static std::string Notes() {
    char text[128] = {};
    DialogItemText(ActiveDialog(), 150, text, sizeof text);
    return text;
}

TEST_F(SelectSoundDialog, ShowsEachEventsMelodyAndStoresItAtOnce) {
    // The file gives event 3 a melody of its own. Buttons count from 611, so 614 stands for event
    // 3 (614 - 611) and must show T120C32.
    WriteSettings("SOUND_3=T120C32\n");
    Then([] { Command(CmdMelodies); });
    Then([this] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(DialogTemplateName(ActiveDialog()), "SELSOUND");
        EXPECT_STREQ(WinText(ActiveDialog()), "サウンド(ﾋﾞｰﾌﾟ音)設定");
        EXPECT_EQ(ModalOpen, 1);
        EXPECT_TRUE(IsDialogButtonChecked(ActiveDialog(), 611));
        EXPECT_EQ(Notes(), "T110O5L32ECECECECECECECECECECECL16DEF");
        Click(Item(614));  // 札捨て
    });
    Then([this] {
        EXPECT_EQ(Notes(), "T120C32");
        SetDialogItemText(ActiveDialog(), 150, "T90L8CDE");
        Click(Item(612));  // not stored: lost
    });
    Then([this] {
        EXPECT_EQ(Notes(), "T110L16GAGEG12>C8");
        // Going back to event 3 shows that the unsaved edit is gone: the next step finds T120C32,
        // not T90L8CDE.
        Click(Item(614));
    });
    Then([this] {
        EXPECT_EQ(Notes(), "T120C32");
        SetDialogItemText(ActiveDialog(), 150, "T90L8CDE");
        Click(Item(10));  // 登録
    });
    Then([this] {
        ASSERT_TRUE(ActiveDialog());  // it stays open
        EXPECT_NE(ReadBack().find("SOUND_3=T90L8CDE"), std::string::npos) << ReadBack();
        EXPECT_STREQ(Melodies[3], "T90L8CDE");
        Click(Item(11));  // 終了
    });
    Then([] {
        EXPECT_EQ(ActiveDialog(), nullptr);
        EXPECT_EQ(ModalOpen, 0);
    });
    Run();
}

TEST_F(SelectSoundDialog, TheMelodyTriedSoundsInBeepModeOnly) {
    struct Mode {
        const char* settings;
        // How far the clock moves while the melody is tried. At T120 a quarter note lasts 500 ms,
        // so C8 takes 250 and D4. takes 750: 1000 in all.
        uint32_t heardMs;
    };
    for (const Mode& mode : {Mode{"SOUND=1\nWAV=0\n", 1000}, Mode{"SOUND=1\nWAV=1\n", 0}, Mode{"SOUND=0\n", 0}}) {
        SCOPED_TRACE(mode.settings);
        // The fixture is already set up when the test body begins, so it is torn down first; each
        // mode then starts a new game that reads its own settings.
        TearDown();
        SetUp();
        WriteSettings(mode.settings);
        uint32_t heard = mode.heardMs;
        Then([] { Command(CmdMelodies); });
        // Static, so that the step that stores the time and the later one that reads it share it
        // without a capture.
        static uint32_t before;
        Then([] {
            SetDialogItemText(ActiveDialog(), 150, "T120C8D4.");
            before = TickCount();
            Click(Item(619));  // 再生: the melody blocks until it has sounded
        });
        Then([heard] {
            EXPECT_EQ(TickCount() - before, heard);
            // The tried text lands in entry 7 in the silent modes too, though 登録 is never clicked.
            EXPECT_STREQ(Melodies[7], "T120C8D4.");
            Click(Item(11));
        });
        Run();
    }
}

}  // namespace
