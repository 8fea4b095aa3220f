// The card-back dialog SELPAT2: the eight patterns, each with a radio button under it.
#pragma once
#include "platform/geometry.h"

struct Window;

// Opens the dialog over the owner; CardBack changes as a pattern is clicked, and GARA is
// written when it closes (by 取消 too, with the pattern as it was).
void SelectBack(Window* owner);

// The dialog's size from the card size and the font, and where picture k (0 … 7) and its
// radio button stand in the client area.
struct BackLayout {
    int width, height;  // the whole dialog
    int clientWidth, clientHeight;
    int gap, radioWidth, radioHeight, step;
    Point Picture(int k) const;
    Point Radio(int k) const;
};
BackLayout MeasureBackLayout(int radioWidth, int buttonHeight);
