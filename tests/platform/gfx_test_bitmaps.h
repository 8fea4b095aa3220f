// Helpers of the drawing tests: bitmaps owned by the test, pixels compared as colours.
#pragma once
#include <memory>
#include <string>
#include "platform/canvas.h"

struct BitmapDeleter {
    void operator()(Bitmap* b) const { DestroyBitmap(b); }
};
using BitmapPtr = std::unique_ptr<Bitmap, BitmapDeleter>;
struct CanvasDeleter {
    void operator()(Canvas* c) const { ReleaseCanvas(c); }
};
using CanvasPtr = std::unique_ptr<Canvas, CanvasDeleter>;

inline uint32_t PixelAt(const Bitmap* b, int x, int y) { return b->pixels[size_t(y) * b->width + x]; }
inline uint32_t Argb(Rgb c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// The bitmap as rows of characters: `mark` where the pixel is `ink`, '.' elsewhere.
inline std::string Picture(const Bitmap* b, Rect r, uint32_t ink, char mark = '#') {
    std::string s;
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++) s += PixelAt(b, x, y) == ink ? mark : '.';
        s += '\n';
    }
    return s;
}
