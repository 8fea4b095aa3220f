// The table's background picture and the player's own face, read from BMP files.
#pragma once
#include "bitmap/bmp_read.h"

struct Bitmap;

extern Bitmap* BackgroundBitmap;               // the tiled table picture, or null
extern BmpPalette BackgroundPalette;           // built from the picture's colour table
extern int BackgroundWidth, BackgroundHeight;  // its tile size
extern unsigned BackgroundSerial;              // a new number whenever the bitmap is replaced

// Loads the named picture file (looked up in the picture folders) as the background; reports
// a problem with ShowNotice and returns 0, or 1 with the bitmap, the palette, the width and
// height set. A file refused before its pixels are converted leaves the bitmap as it was; one
// whose pixels make no picture leaves it without a bitmap.
int LoadBackgroundBitmap(const char* fileName, Bitmap** bitmap);
// The table picture the settings ask for (BackgroundFile, unless PlainBackground), loaded into
// BackgroundBitmap; when it cannot be had, the table is plain.
void LoadTablePicture();
// Reads a BMP file quietly: 1 with the width and height and the bitmap (null when the pixel
// data make no picture), 0 leaving the bitmap as it was.
int LoadDibBitmap(const char* path, Bitmap** bitmap, int* width, int* height);
