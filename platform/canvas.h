// Drawing: canvases on window surfaces and bitmaps, bitmaps built from BMP data, and text.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/geometry.h"

// A picture in memory: 32-bit pixels 0xAARRGGBB, rows top-down. Alpha 0 is transparent.
struct Bitmap {
    int width = 0, height = 0;
    uint32_t* pixels = nullptr;  // width × height
    // Pixels not written yet, which stand for opaque black: a window's surface is made so, and
    // the black is filled in only where something reads or partly draws on them first.
    Rect unset;
};
Bitmap* CreateBitmap(int width, int height);  // opaque black
// Pixels left unset, for a bitmap that is drawn whole before it is read: memory that nobody
// draws on is then never touched.
Bitmap* CreateUnsetBitmap(int width, int height);
void DestroyBitmap(Bitmap* b);
// Fills the unset pixels of b with the black they stand for.
void SettleBitmap(Bitmap* b);

// A bitmap from the bytes of a BMP file (1, 4, 8 bits with palette, 16, 24 or 32 bits;
// uncompressed or RLE). Null when the data is not a readable BMP. 32-bit pixels keep their
// alpha only when some alpha byte is not 0; otherwise the picture is opaque.
Bitmap* LoadBmp(const void* data, size_t size);
// A bitmap from a device-independent bitmap held apart: header fields, palette and bits.
struct DibInfo {
    int width = 0;
    int height = 0;                    // positive: rows bottom-up; negative: top-down
    int bitsPerPixel = 0;              // 1, 4, 8, 24 or 32
    const uint8_t* palette = nullptr;  // entries of 4 bytes: blue, green, red, unused
    int paletteCount = 0;
    // 0 uncompressed, 1 run-length 8 bits, 2 run-length 4 bits, 3 bit fields (16 or 32 bits:
    // the red, green and blue masks are the first three palette entries, read as 32-bit numbers).
    int compression = 0;
};
Bitmap* BitmapFromDib(const DibInfo& info, const uint8_t* bits, size_t bitsSize);
// Writes a bitmap as PNG; false on failure.
bool SaveBitmapPng(const Bitmap* b, const char* path);

// The shape of the mouse pointer made from a bitmap (transparent where alpha is 0).
struct Cursor;
Cursor* CreateCursor(const Bitmap* image, int hotX, int hotY);

// A drawing target: a window's client area or a bitmap, with an origin and a clip rectangle.
struct Canvas;
Canvas* CanvasOnBitmap(Bitmap* b);
void ReleaseCanvas(Canvas* c);  // only for CanvasOnBitmap
Rect CanvasClip(Canvas* c);     // in the canvas's coordinates

// Pen and brush state of a canvas, used by DrawRectangle, DrawRoundRect and DrawLine.
void SetPen(Canvas* c, Rgb colour, int width = 1);  // width 0: no pen
void SetBrush(Canvas* c, Rgb colour);
void SetHollowBrush(Canvas* c);  // shapes are outlined only
// The default state of a fresh canvas: black pen of width 1, white brush.

void FillRect(Canvas* c, const Rect& r, Rgb colour);
void FrameRect(Canvas* c, const Rect& r, Rgb colour);  // a one-pixel outline inside r
void DrawRectangle(Canvas* c, const Rect& r);          // pen outline, brush inside
// Corners are quarter ellipses of ellipseW × ellipseH.
void DrawRoundRect(Canvas* c, const Rect& r, int ellipseW, int ellipseH);
void DrawLine(Canvas* c, Point from, Point to);  // the end point is not drawn
void SetPixel(Canvas* c, int x, int y, Rgb colour);
Rgb GetPixel(Canvas* c, int x, int y);

// Blits. Source pixels with alpha 0 are skipped when `transparent` is set; otherwise copied.
void DrawBitmap(Canvas* c, const Bitmap* b, int x, int y, bool transparent = false);
void DrawBitmapPart(Canvas* c, const Bitmap* b, const Rect& source, int x, int y, bool transparent = false);
void StretchBitmap(Canvas* c, const Bitmap* b, const Rect& dest, bool transparent = false);
// Stretches the `source` part of the bitmap (bitmap coordinates) onto `dest`.
void StretchBitmapPart(Canvas* c, const Bitmap* b, const Rect& source, const Rect& dest, bool transparent = false);
// A two-colour picture: its black pixels drawn in `dark`, all others in `light`.
void DrawTwoColourBitmap(Canvas* c, const Bitmap* b, int x, int y, Rgb dark, Rgb light);

// Text. Strings are CP932 bytes; every byte is one character cell of CharWidth pixels, so a
// double-byte character is two cells wide (FontCharWidth each). Lines are FontLineHeight pixels apart:
// the glyphs at the top of the line, then FontLeading blank rows under them.
int FontCharWidth();
int FontLineHeight();
int FontLeading();
// Where a line drawn in a box `height` pixels high starts, for its glyphs to be centred in it.
int CentredLineTop(int height);
// Loads the font; false when no usable font was found (the program cannot run then).
bool LoadFont();
void SetTextColour(Canvas* c, Rgb colour);
void SetTextBackground(Canvas* c, Rgb colour, bool opaque);  // opaque: cells are filled
// Draws `len` bytes (-1: up to the terminating zero) with the top-left corner at (x, y).
void DrawText(Canvas* c, int x, int y, const char* text, int len = -1);
// Text flags for DrawTextBox and MeasureTextBox.
// clang-format off
enum : unsigned {
    TextLeft = 0, TextCentre = 1, TextRight = 2,
    TextWordWrap = 4,     // breaks lines at blanks, or between double-byte characters, to fit
    TextSingleLine = 8,   // "\n" is not a line break
    TextVCentre = 16,     // with TextSingleLine: centred vertically
    TextMnemonic = 32,    // '&' underlines the next character; "&&" is a plain '&'
};
// clang-format on
// Draws text into a rectangle, breaking lines at "\n" (and to fit, with TextWordWrap); returns
// the height used.
int DrawTextBox(Canvas* c, const Rect& r, const char* text, unsigned flags);
// The size DrawTextBox would use with this width (width ignored without TextWordWrap).
Point MeasureTextBox(int width, const char* text, unsigned flags);
// Byte length of the character starting at text[0] (1 or 2).
int CharBytes(const char* text);
