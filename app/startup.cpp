// Start-up: one copy at a time, the switches before anything that depends on the card size,
// the classes and the windows, then the one message loop until the main window is gone.
#include "app/startup.h"
#include <cstring>
#include "state/app_state.h"
#include "state/command_line.h"
#include "app/window_classes.h"
#include "characters/roster.h"
#include "platform/dialog.h"
#include "platform/system.h"
#include "platform/translate.h"
#include "platform/window.h"
#include "sound/sound_event.h"
#include "table/window_set.h"

const char* InstanceName = "hanafuda";
const char* InstanceFolder = "/tmp";

// A run starts from the program's first state, also when the entry point runs again in the
// same process (the tests and the script runner do).
static void ResetStartupState() {
    GameMode = ModeTitle;
    ModalOpen = 0;
    TableClosed = false;
    std::strcpy(WindowTitle, Tr("花札"));
    CurrentGame = GameNone;
    CardScale = 0;
    ScaledCards = false;
    OpenHands = false;
    ShowSoundWarnings = false;
    WaveEnabled = true;
    ChosenCount = 0;
}

static int RunMessageLoop() {
    Msg m;
    while (GetMsg(&m)) {
        TranslateMsg(m);
        DispatchMsg(m);
    }
    return int(m.wp);
}

int HanafudaMain(const char* commandLine, int show) {
    UseCatalogue(DesktopCatalogue());
    if (InstanceName && AnotherInstanceRunning(InstanceName, InstanceFolder)) {
        ShowMessageBox(nullptr, Tr("貴方は既に花札で遊んでいます"), Tr("花札"), BoxOk | BoxIconStop | BoxTaskModal);
        return 0;
    }
    ResetStartupState();
    ReadCommandLine(commandLine);
    if (!RegisterTableClasses()) return 0;
    if (!CreateWindowSet(show)) return 0;
    return RunMessageLoop();
}
