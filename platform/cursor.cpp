// Pointer shapes made from bitmaps.
#include <algorithm>
#include "platform/cursor_state.h"

// Cursors live for the whole run, like the classes that use them.
Cursor* CreateCursor(const Bitmap* image, int hotX, int hotY) {
    if (!image || !image->pixels || image->width <= 0 || image->height <= 0) return nullptr;
    Cursor* c = new Cursor;
    c->image.width = image->width;
    c->image.height = image->height;
    size_t n = size_t(image->width) * image->height;
    c->image.pixels = new uint32_t[n];
    std::copy_n(image->pixels, n, c->image.pixels);
    c->hotX = std::clamp(hotX, 0, image->width - 1);
    c->hotY = std::clamp(hotY, 0, image->height - 1);
    return c;
}
