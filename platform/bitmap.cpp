// Bitmaps in memory: creation and release.
#include "platform/canvas.h"
#include <algorithm>
#include <new>

namespace {
// The largest picture the program makes or reads (a 16384 × 16384 screen would be far beyond).
constexpr long long MaxBitmapPixels = 64LL * 1024 * 1024;
}  // namespace

// The pixel count is worked out in 64 bits, so 65536 × 65536 is refused rather than wrapping to 0.
// A zero side is accepted.
Bitmap* CreateUnsetBitmap(int width, int height) {
    if (width < 0 || height < 0 || (long long)width * height > MaxBitmapPixels) return nullptr;
    Bitmap* b = new (std::nothrow) Bitmap;
    if (!b) return nullptr;
    size_t count = size_t(width) * size_t(height);
    // An empty picture still gets one element, so every bitmap returned has non-null pixels.
    b->pixels = new (std::nothrow) uint32_t[count ? count : 1];
    if (!b->pixels) {
        delete b;
        return nullptr;
    }
    b->width = width;
    b->height = height;
    return b;
}

Bitmap* CreateBitmap(int width, int height) {
    Bitmap* b = CreateUnsetBitmap(width, height);
    if (b) std::fill_n(b->pixels, size_t(width) * size_t(height), 0xFF000000u);
    return b;
}

void SettleBitmap(Bitmap* b) {
    if (!b || b->unset.Empty()) return;
    // Copied before unset is cleared, since the fill still needs it; a repeated call then returns
    // at once. The rectangle must lie inside the bitmap, as nothing here clips it.
    const Rect r = b->unset;
    b->unset = Rect{};
    for (int y = r.top; y < r.bottom; y++)
        std::fill_n(b->pixels + size_t(y) * b->width + r.left, r.Width(), 0xFF000000u);
}

void DestroyBitmap(Bitmap* b) {
    if (!b) return;
    delete[] b->pixels;
    delete b;
}
