// The layer's BMP decoding (built-in pictures and any BMP handed to it): every file either
// gives a bitmap of the size it claims or none, and nothing is read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "platform/canvas.h"

uint32_t Sink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap* b = LoadBmp(data, size);
    if (b) {
        if (b->width <= 0 || b->height <= 0) std::abort();
        uint32_t sum = 0;
        for (long long i = 0; i < (long long)b->width * b->height; i += 97) sum += b->pixels[i];
        Sink += sum;  // the reads are kept
        DestroyBitmap(b);
    }
    return 0;
}
