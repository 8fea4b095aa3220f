// Dragging a card window with the mouse: the card follows the pointer, keeping the point where
// it was grabbed under it. Only one drag runs at a time, since the dragged window holds the
// mouse capture.
#pragma once
#include "platform/window.h"

// Starts a drag at button-down: the window comes to the top, shows at the place its record
// holds (x, y in its parent's client area), and takes the capture.
void StartCardDrag(Window* w, LParam pointer, int x, int y);
// Follows a mouse move while `w` is being dragged: the record and the window move by the
// pointer's offset from the grab point, and the parent is updated at once.
void ContinueCardDrag(Window* w, LParam pointer, int* x, int* y);
// Button-up (or a lost capture): the capture is released and the drag ends.
void EndCardDrag(Window* w);
bool CardDragging();
