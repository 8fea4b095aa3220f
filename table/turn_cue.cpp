// The turn cue on the player area.
#include "table/turn_cue.h"

#include "platform/canvas.h"
#include "platform/window.h"
#include "table/window_set.h"

static bool CueShown;
static const int BandWidth = 4;

// The four sides of the band in a client area `width` × `height`.
static void BandSides(int width, int height, Rect sides[4]) {
    sides[0] = Rect{0, 0, width, BandWidth};
    sides[1] = Rect{0, height - BandWidth, width, height};
    sides[2] = Rect{0, 0, BandWidth, height};
    sides[3] = Rect{width - BandWidth, 0, width, height};
}

// Only the band is painted again, not the cards inside it.
void ShowTurnCue(bool on) {
    if (!PlayerArea) return;
    if (on) SetFocusWin(PlayerArea);
    if (on == CueShown) return;
    CueShown = on;
    Rect client = ClientRect(PlayerArea), sides[4];
    BandSides(client.Width(), client.Height(), sides);
    for (const Rect& r : sides) InvalidateWin(PlayerArea, &r, true);
    UpdateWin(PlayerArea);
}

bool TurnCueShown() { return CueShown; }

void DrawTurnCue(Canvas* c, int width, int height) {
    if (!CueShown) return;
    const Rgb band{255, 214, 0};
    Rect sides[4];
    BandSides(width, height, sides);
    for (const Rect& r : sides) FillRect(c, r, band);
}

void RestoreTurnFocus() {
    if (CueShown && PlayerArea && IsWin(PlayerArea)) SetFocusWin(PlayerArea);
}
