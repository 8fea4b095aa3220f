// Blits: bitmaps copied, stretched, or drawn in two colours onto a canvas.
#include "platform/canvas_pixels.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
bool Usable(const Canvas* c, const Bitmap* b) {
    return c && c->target && c->target->pixels && b && b->pixels && b->width > 0 && b->height > 0;
}

// The part of `source` (bitmap coordinates) that lands on the canvas when copied to (x, y):
// its target rectangle and the bitmap pixel that goes to the rectangle's top-left corner.
// `whole`: the copy will write every pixel of the rectangle.
struct CopyPlace {
    Rect dest;
    int sx0 = 0, sy0 = 0;
};
bool PlaceCopy(Canvas* c, const Bitmap* b, const Rect& source, int x, int y, bool whole, CopyPlace* p) {
    Rect src = IntersectRects(source, Rect{0, 0, b->width, b->height});
    if (src.Empty()) return false;
    x += src.left - source.left;
    y += src.top - source.top;
    p->dest = TargetRect(c, MakeRect(x, y, src.Width(), src.Height()));
    if (p->dest.Empty()) return false;
    p->sx0 = src.left + p->dest.left - (x + c->origin.x);
    p->sy0 = src.top + p->dest.top - (y + c->origin.y);
    if (b == c->target) SettleBitmap(c->target);
    BeforeWriting(c->target, p->dest, whole);
    return true;
}

// Copies `source` to (x, y) of the canvas, each row passed through `put(out, in, count)`;
// `whole`: put writes every pixel of its row.
template <class Put>
void CopyPart(Canvas* c, const Bitmap* b, const Rect& source, int x, int y, bool whole, Put put) {
    CopyPlace p;
    if (!PlaceCopy(c, b, source, x, y, whole, &p)) return;
    const uint32_t* in = b->pixels + size_t(p.sy0) * b->width + p.sx0;
    uint32_t* out = c->target->pixels + size_t(p.dest.top) * c->target->width + p.dest.left;
    for (int row = 0; row < p.dest.Height(); row++, in += b->width, out += c->target->width)
        put(out, in, p.dest.Width());
}

// A plain copy, row by row (a bitmap may be copied onto itself).
void CopyPlain(Canvas* c, const Bitmap* b, const Rect& source, int x, int y) {
    CopyPlace p;
    if (!PlaceCopy(c, b, source, x, y, true, &p)) return;
    const Bitmap* t = c->target;
    const size_t bytes = size_t(p.dest.Width()) * sizeof *t->pixels;
    const uint32_t* in = b->pixels + size_t(p.sy0) * b->width + p.sx0;
    uint32_t* out = t->pixels + size_t(p.dest.top) * t->width + p.dest.left;
    for (int row = 0; row < p.dest.Height(); row++, in += b->width, out += t->width) std::memmove(out, in, bytes);
}

void PutKeyed(uint32_t& out, uint32_t in) {
    if (in >> 24) out = in;
}

void KeyedRow(uint32_t* out, const uint32_t* in, int n) {
    for (int i = 0; i < n; i++) PutKeyed(out[i], in[i]);
}
}  // namespace

void DrawBitmap(Canvas* c, const Bitmap* b, int x, int y, bool transparent) {
    if (!Usable(c, b)) return;
    DrawBitmapPart(c, b, Rect{0, 0, b->width, b->height}, x, y, transparent);
}

void DrawBitmapPart(Canvas* c, const Bitmap* b, const Rect& source, int x, int y, bool transparent) {
    if (!Usable(c, b)) return;
    if (transparent)
        CopyPart(c, b, source, x, y, false, [](uint32_t* out, const uint32_t* in, int n) { KeyedRow(out, in, n); });
    else CopyPlain(c, b, source, x, y);
}

void StretchBitmap(Canvas* c, const Bitmap* b, const Rect& dest, bool transparent) {
    if (!Usable(c, b)) return;
    StretchBitmapPart(c, b, Rect{0, 0, b->width, b->height}, dest, transparent);
}

// Nearest neighbour: each destination pixel takes the source pixel under its centre.
void StretchBitmapPart(Canvas* c, const Bitmap* b, const Rect& source, const Rect& dest, bool transparent) {
    if (!Usable(c, b) || source.Empty() || dest.Empty()) return;
    Rect out = TargetRect(c, dest);
    if (out.Empty()) return;
    // Every pixel is written when it is opaque and the source lies inside the bitmap.
    bool whole =
        !transparent && source.left >= 0 && source.top >= 0 && source.right <= b->width && source.bottom <= b->height;
    if (b == c->target) SettleBitmap(c->target);
    BeforeWriting(c->target, out, whole);
    long long sw = source.Width(), sh = source.Height(), dw = dest.Width(), dh = dest.Height();
    int left = dest.left + c->origin.x, top = dest.top + c->origin.y;
    std::vector<int> column(size_t(out.Width()));
    for (int tx = out.left; tx < out.right; tx++)
        column[size_t(tx - out.left)] = int(source.left + (2LL * (tx - left) + 1) * sw / (2 * dw));
    for (int ty = out.top; ty < out.bottom; ty++) {
        long long sy = source.top + (2LL * (ty - top) + 1) * sh / (2 * dh);
        if (sy < 0 || sy >= b->height) continue;
        const uint32_t* in = b->pixels + size_t(sy) * b->width;
        uint32_t* row = c->target->pixels + size_t(ty) * c->target->width + out.left;
        for (int k = 0; k < out.Width(); k++) {
            int sx = column[size_t(k)];
            if (sx < 0 || sx >= b->width) continue;
            if (transparent) PutKeyed(row[k], in[sx]);
            else row[k] = in[sx];
        }
    }
}

void DrawTwoColourBitmap(Canvas* c, const Bitmap* b, int x, int y, Rgb dark, Rgb light) {
    if (!Usable(c, b)) return;
    uint32_t darkPixel = OpaquePixel(dark), lightPixel = OpaquePixel(light);
    CopyPart(c, b, Rect{0, 0, b->width, b->height}, x, y, true, [&](uint32_t* out, const uint32_t* in, int n) {
        for (int i = 0; i < n; i++) out[i] = (in[i] & 0xFFFFFF) == 0 ? darkPixel : lightPixel;
    });
}
