// The one drag of a card window.
#include "table/card_drag.h"

#include "state/app_state.h"

static Window* dragged = nullptr;
static Point grab;

bool CardDragging() { return dragged != nullptr; }

void StartCardDrag(Window* w, LParam pointer, int x, int y) {
    dragged = w;
    grab = Point{LowHalf(pointer), HighHalf(pointer)};
    BringToTop(w);
    MoveWin(w, x, y, CardWidth, CardHeight, false);
    ShowWin(w, true);
    SetCaptureWin(w);
}

// With the capture the pointer may lie left of or above the window: its position is signed.
void ContinueCardDrag(Window* w, LParam pointer, int* x, int* y) {
    if (w != dragged) return;
    Point p{LowHalf(pointer), HighHalf(pointer)};
    if (p == grab) return;
    *x += p.x - grab.x;
    *y += p.y - grab.y;
    SetWinPos(w, *x, *y);
    if (Window* parent = WinParent(w)) UpdateWin(parent);
}

void EndCardDrag(Window* w) {
    if (CaptureWin() == w) ReleaseCaptureWin();
    if (dragged == w) dragged = nullptr;
}
