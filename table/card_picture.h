// Drawing a 40 × 62 picture (a card face, a card back, a face) in card size.
#pragma once

struct Canvas;
struct Bitmap;

// Draws the picture's top-left 40 × 62 pixels at (x, y) in card size: copied 1:1, or stretched
// to CardWidth × CardHeight when the cards are scaled. A missing picture draws nothing.
void DrawCardPicture(Canvas* c, const Bitmap* picture, int x, int y);

// Whether the picture drawn at (0, 0) covers every pixel of a card window, so that the window's
// background need not be filled under it first.
bool CardPictureCovers(const Bitmap* picture);
