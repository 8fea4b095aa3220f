// Canvases: making them on bitmaps, their clip, pen, brush and text state, single pixels.
#include "platform/canvas_pixels.h"
#include <new>

// Holds a canvas's drawing state and does its solid fills and single pixels. Callers' coordinates
// are moved by the origin and cut to the clip and the bitmap in TargetRect; FillTargetRect then
// writes without checking bounds again, so its rectangle must have been cut already. SetPixel
// takes this path through FillSpan, while GetPixel tests its one point itself. The clip is stored
// in target coordinates, unlike the rectangles callers pass.
Rect DrawableArea(const Canvas* c) {
    if (!c || !c->target || !c->target->pixels) return Rect{};
    return IntersectRects(c->clip, Rect{0, 0, c->target->width, c->target->height});
}

Rect TargetRect(const Canvas* c, const Rect& r) {
    return IntersectRects(OffsetRect(r, c->origin.x, c->origin.y), DrawableArea(c));
}

void FillTargetRect(Canvas* c, const Rect& target, uint32_t pixel) {
    if (target.Empty()) return;
    // Must come before the writes, because it may blacken unset pixels and would wipe out what was
    // just drawn.
    BeforeWriting(c->target, target, true);
    const int width = target.Width(), rows = target.Height();
    const size_t stride = size_t(c->target->width);
    uint32_t* row = c->target->pixels + size_t(target.top) * stride + target.left;
    if (width == 1) {  // the sides of frames and borders
        for (int y = 0; y < rows; y++, row += stride) *row = pixel;
        return;
    }
    for (int y = 0; y < rows; y++, row += stride) FillPixels(row, width, pixel);
}

void FillSpan(Canvas* c, int y, int x0, int x1, uint32_t pixel) {
    FillTargetRect(c, TargetRect(c, Rect{x0, y, x1, y + 1}), pixel);
}

Canvas* CanvasOnBitmap(Bitmap* b) {
    if (!b) return nullptr;
    Canvas* c = new (std::nothrow) Canvas;
    if (!c) return nullptr;
    c->target = b;
    c->clip = Rect{0, 0, b->width, b->height};
    c->ownedByBitmap = true;
    return c;
}

// The bitmap is left alone and stays with its owner; a canvas not made by CanvasOnBitmap is
// ignored.
void ReleaseCanvas(Canvas* c) {
    if (c && c->ownedByBitmap) delete c;
}

Rect CanvasClip(Canvas* c) {
    if (!c) return Rect{};
    // Takes the origin off again: a clip from 100 to 200 with the origin at 100 is reported as 0
    // to 100.
    return OffsetRect(c->clip, -c->origin.x, -c->origin.y);
}

void SetPen(Canvas* c, Rgb colour, int width) {
    if (!c) return;
    c->pen = colour;
    c->penWidth = width < 0 ? 0 : width;
}

void SetBrush(Canvas* c, Rgb colour) {
    if (!c) return;
    c->brush = colour;
    c->hollowBrush = false;
}

void SetHollowBrush(Canvas* c) {
    // The brush colour is kept, but only SetBrush turns filling on again.
    if (c) c->hollowBrush = true;
}

void SetTextColour(Canvas* c, Rgb colour) {
    if (c) c->textColour = colour;
}

void SetTextBackground(Canvas* c, Rgb colour, bool opaque) {
    if (!c) return;
    c->textBackground = colour;
    c->textOpaque = opaque;
}

void SetPixel(Canvas* c, int x, int y, Rgb colour) {
    if (!c) return;
    FillSpan(c, y, x, x + 1, OpaquePixel(colour));
}

Rgb GetPixel(Canvas* c, int x, int y) {
    if (!c) return Rgb{};
    Point p{x + c->origin.x, y + c->origin.y};
    if (!DrawableArea(c).Contains(p)) return Rgb{};
    // Unset pixels hold no defined value until they are settled, so this must precede the read.
    SettleBitmap(c->target);
    return RgbOfPixel(c->target->pixels[size_t(p.y) * c->target->width + p.x]);
}
