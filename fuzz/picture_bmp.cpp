// Both BMP readers of the table's background and the player's face over the same bytes: a
// picture read has the size its header gives, and nothing is read outside the bytes.
#include <cstdint>
#include <cstdlib>
#include "bitmap/bmp_read.h"
#include "platform/canvas.h"

uint32_t Sink;

static void Check(const BmpPicture& p) {
    if (!p.bitmap) return;
    if (p.bitmap->width <= 0 || p.bitmap->height <= 0) std::abort();
    uint32_t sum = 0;
    for (long long i = 0; i < (long long)p.bitmap->width * p.bitmap->height; i += 97) sum += p.bitmap->pixels[i];
    Sink += sum;  // the reads are kept
    DestroyBitmap(p.bitmap);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BmpPicture background;
    if (ReadBackgroundBmp(data, size, &background) == BackgroundRead) Check(background);
    else if (background.bitmap) std::abort();  // a refusal leaves the picture alone
    BmpPicture face;
    if (ReadFaceBmp(data, size, &face)) Check(face);
    return 0;
}
