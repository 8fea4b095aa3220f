// Inside the layer only: pixel helpers shared by the drawing files.
#pragma once
#include "platform/canvas_state.h"

inline uint32_t OpaquePixel(Rgb colour) {
    return 0xFF000000u | uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
}
inline Rgb RgbOfPixel(uint32_t pixel) { return Rgb{uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)}; }

// Sets n pixels from p on. The runs of sixteen and of four have a fixed length, which the
// compiler turns into wide stores.
inline void FillPixels(uint32_t* p, int n, uint32_t pixel) {
    if (n <= 0) return;
    for (int b = n >> 4; b > 0; b--, p += 16)
        for (int k = 0; k < 16; k++) p[k] = pixel;
    for (int b = (n >> 2) & 3; b > 0; b--, p += 4)
        for (int k = 0; k < 4; k++) p[k] = pixel;
    for (int b = n & 3; b > 0; b--, p++) *p = pixel;
}

// Before pixels of `target` in r (target coordinates) are written: unset pixels that r touches
// get their black first, unless every pixel of r is about to be written (`whole`) and r
// holds all the unset ones, which then are simply set by the drawing.
inline void BeforeWriting(Bitmap* target, const Rect& r, bool whole) {
    const Rect& u = target->unset;
    if (u.Empty() || r.Empty() || r.right <= u.left || u.right <= r.left || r.bottom <= u.top || u.bottom <= r.top)
        return;
    if (whole && r.left <= u.left && r.top <= u.top && r.right >= u.right && r.bottom >= u.bottom)
        target->unset = Rect{};
    else SettleBitmap(target);
}

// The rectangle of target pixels a canvas may draw on: its clip within the target bitmap.
Rect DrawableArea(const Canvas* c);
// A canvas rectangle in target coordinates, cut to the drawable area.
Rect TargetRect(const Canvas* c, const Rect& r);
// Fills a rectangle given in target coordinates (already cut to the drawable area).
void FillTargetRect(Canvas* c, const Rect& target, uint32_t pixel);
// One horizontal run of pixels in canvas coordinates, [x0, x1) on row y, cut to the clip.
void FillSpan(Canvas* c, int y, int x0, int x1, uint32_t pixel);
