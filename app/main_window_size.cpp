// Moving, sizing and minimising the main window: its caption, the table laid out anew, the
// windows that hide with it, and the remembered position.
#include "state/app_state.h"
#include "platform/translate.h"
#include "app/main_window.h"
#include "state/settings.h"
#include "opponents/panels.h"
#include "table/field_layout.h"
#include "table/player_area_layout.h"

// Only a move during play is remembered, the program's own moves as well as the player's.
void MainWindowMoved(Window* w) {
    if (!IsMinimised(w) && GameMode == ModePlaying) RememberWindowRect(MemoryMain, WinRect(w));
}

// While a month is on the table, everything is laid out again for the new size.
static void LayOutTable() {
    MeasurePlayerArea();  // the player area's spacing first, its cards last
    LayOutPanels();
    LayoutField();
    ReflowFieldCards();
    LayoutPlayerArea();
}

void MainWindowSized(Window* w, unsigned sizeType) {
    if (sizeType == SizeMinimised) {
        // The panels and the player area are owned by the main window: they hide with it and
        // come back when it is restored.
        SetWinText(w, Tr("花札"));
        return;
    }
    if (sizeType != SizeRestored) return;
    if (GameMode == ModeTitle) return;
    SetWinText(w, WindowTitle);
    if (GameMode >= ModeDealing && GameMode <= ModeStockEmpty) LayOutTable();
    MainWindowMoved(w);
}
