// The turn cue on the player area.
#include "table/turn_cue.h"

#include "platform/canvas.h"
#include "platform/window.h"
#include "table/window_set.h"

static bool CueShown;

void ShowTurnCue(bool on) {
    if (!PlayerArea) return;
    if (on) SetFocusWin(PlayerArea);
    if (on == CueShown) return;
    CueShown = on;
    InvalidateWin(PlayerArea, nullptr, true);
    UpdateWin(PlayerArea);
}

bool TurnCueShown() { return CueShown; }

void DrawTurnCue(Canvas* c, int width, int height) {
    if (!CueShown) return;
    const Rgb band{255, 214, 0};
    const int thick = 4;
    FillRect(c, Rect{0, 0, width, thick}, band);
    FillRect(c, Rect{0, height - thick, width, height}, band);
    FillRect(c, Rect{0, 0, thick, height}, band);
    FillRect(c, Rect{width - thick, 0, width, height}, band);
}

void RestoreTurnFocus() {
    if (CueShown && PlayerArea && IsWin(PlayerArea)) SetFocusWin(PlayerArea);
}
