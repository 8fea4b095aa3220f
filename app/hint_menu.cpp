// The settings menu's capture-hint item.
#include "app/hint_menu.h"
#include "app/hanamenu.h"
#include "state/settings.h"
#include "table/capture_hint.h"

void CheckCaptureHintItem(Window* main) { CheckMenuItem(main, CmdCaptureHints, CaptureHintsOn != 0); }

// Turned off, a frame on the table goes at once; turned on, it comes with the next pointer move.
void ToggleCaptureHints(Window* main) {
    ClearCaptureHint();
    CaptureHintsOn = CaptureHintsOn ? 0 : 1;
    CheckCaptureHintItem(main);
    WriteSettingsNumber("HINT", CaptureHintsOn);
}
