// The main window's creation and destruction: what is loaded for the whole run, and what is
// saved when the program ends.
#include "state/app_state.h"
#include "table/screen_metrics.h"
#include "bitmap/picture_sets.h"
#include "state/game_watch.h"
#include "app/hanamenu.h"
#include "app/hint_menu.h"
#include "app/strength_menu.h"
#include "table/settings_in_use.h"
#include "app/main_window.h"
#include "state/match_save.h"
#include "state/koikoi_state.h"
#include "state/settings.h"
#include "app/sound_menu.h"
#include "cards/random.h"
#include "dialogs/set_volume.h"
#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "sound/sound_event.h"
#include "platform/system.h"

// The font and frame metrics the layouts and dialogs compute from.
static void ReadMetrics() {
    ReadFontMetrics();
    DialogFrameWidth = GetMetric(MetricDialogFrameWidth);
    DialogFrameHeight = GetMetric(MetricDialogFrameHeight);
    IconWidth = GetMetric(MetricIconWidth);
    IconHeight = GetMetric(MetricIconHeight);
}

// What the player keeps when the program ends: the match in play and the settings kept for
// the exit. Also when the display is lost, then without a box.
static void KeepPlayersFiles() {
    SaveMatchAtExit();
    WriteSettingsAtExit();
}

void CreateMainWindowState(Window* w) {
    TableClosed = false;
    SetMainWindow(w);
    LoadBitmapSets();
    ReadMetrics();
    ReadSettings();
    RetranslateMenus();  // the settings may name another language than the start-up one
    ReadKoikoiSettings();
    UseSettings();
    SeedRandom(SeedGiven ? SeedValue : SystemTickCount());
    ReadSoundChoice();
    UseVolumeSettings();
    CheckSoundItem(w);
    CheckCaptureHintItem(w);
    UseStrengthSetting(w);
    ResetMatchSave();
    SetDisplayLostHook(KeepPlayersFiles);
    RemoveLeftoverTemporaryFiles(RecordsPath);
    RemoveLeftoverTemporaryFiles(SavePath);
    if (SavedMatchWaiting()) PostMsg(w, MsgCommand, PackCommand(CmdResumeMatch, 0));
}

void DestroyMainWindowState(Window*) {
    TableClosed = true;
    EndSounds();
    ReleaseBitmapSets();
    KeepPlayersFiles();
    SetDisplayLostHook(nullptr);
    SetMainWindow(nullptr);
    PostQuit(0);
}
