// The table's background picture and the player's own face, read from BMP files.
#pragma once

struct Bitmap;

extern Bitmap* BackgroundBitmap;                 // the tiled table picture, or null
extern int BackgroundWidth, BackgroundHeight;    // its tile size

// Loads the named file of ProgramDirectory as the background; reports a problem in a message
// box and returns 0, or 1 with the bitmap, its width and height set.
int LoadBackgroundBitmap(const char* fileName, Bitmap** bitmap);
// Reads a BMP file quietly: 1 with the bitmap and its size, 0 leaving the bitmap as it was.
int LoadDibBitmap(const char* path, Bitmap** bitmap, int* width, int* height);
