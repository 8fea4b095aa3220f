// The two BMP readers over the bytes of a file: the strict one for the table's background
// picture, which names the step that refused the file, and the lenient one for the player's
// own face. Both are pure: no file, window or message box is touched.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "platform/geometry.h"

struct Bitmap;

// The most either reader holds: a file, a header's file size, a colour table or the pixel
// data larger than this is refused, and so is a picture wider or higher than the side.
inline constexpr size_t BmpMaxBytes = 64u * 1024 * 1024;
inline constexpr int BmpMaxSide = 16384;

// Where the background reader stopped, in the order it checks; each failure has its text.
// clang-format off
enum BackgroundStep {
    BackgroundRead,       // the picture was made
    BackgroundNotBmp,     // ERR01: no "BM", or the file cannot be read
    BackgroundCore,       // ERR03: the 12-byte core header
    BackgroundTrueColour, // 24 bits per pixel
    BackgroundNoBuffer,   // ERR02: the file is larger than the reader holds
    BackgroundNoPalette,  // ERR04: no memory for the palette
    BackgroundNoBitmap,   // ERR05: the pixel data do not make a picture
};
// clang-format on
// The text shown for a step (null for BackgroundRead).
const char* BackgroundStepText(BackgroundStep step);

// A logical palette built from a colour table: `colours.size()` is the colours-used field, or 2
// to the bits per pixel computed in 16 bits; entries past the 256 a table holds are black.
struct BmpPalette {
    std::vector<Rgb> colours;
};

// A picture read: the bitmap (owned by the caller; null when the reader made none), its
// palette, and the width and height the header gives.
struct BmpPicture {
    Bitmap* bitmap = nullptr;
    BmpPalette palette;
    int width = 0, height = 0;
};

// The background reader: info headers only, no 24-bit pictures; pixel data short of what the
// header says is read as zeros. On BackgroundRead `out` holds the bitmap, its palette and the
// picture's width and height in pixels; otherwise `out` is left alone.
BackgroundStep ReadBackgroundBmp(const uint8_t* data, size_t size, BmpPicture* out);

// The face reader: a file with or without its 14-byte file header, an info header or a core
// header. False when the file cannot be taken apart (`out` left alone); true with the width
// and height, and the bitmap, or null when the pixel data make no picture.
bool ReadFaceBmp(const uint8_t* data, size_t size, BmpPicture* out);
