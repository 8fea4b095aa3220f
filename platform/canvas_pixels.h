// Inside the layer only: pixel helpers shared by the drawing files.
#pragma once
#include "platform/canvas_state.h"

inline uint32_t OpaquePixel(Rgb colour) {
    return 0xFF000000u | uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
}
inline Rgb RgbOfPixel(uint32_t pixel) { return Rgb{uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)}; }

// The rectangle of target pixels a canvas may draw on: its clip within the target bitmap.
Rect DrawableArea(const Canvas* c);
// A canvas rectangle in target coordinates, cut to the drawable area.
Rect TargetRect(const Canvas* c, const Rect& r);
// Fills a rectangle given in target coordinates (already cut to the drawable area).
void FillTargetRect(Canvas* c, const Rect& target, uint32_t pixel);
// One horizontal run of pixels in canvas coordinates, [x0, x1) on row y, cut to the clip.
void FillSpan(Canvas* c, int y, int x0, int x1, uint32_t pixel);
