// Drawing a 40 × 62 picture (a card face, a card back, a face) in card size.
#pragma once

struct Canvas;
struct Bitmap;
struct Window;

// Draws the picture's top-left 40 × 62 pixels at (x, y) in card size: copied 1:1, or stretched
// to CardWidth × CardHeight when the cards are scaled. A missing picture draws nothing.
void DrawCardPicture(Canvas* c, const Bitmap* picture, int x, int y);

// Whether the picture drawn at (0, 0) covers every pixel of a card window, so that the window's
// background need not be filled under it first.
bool CardPictureCovers(const Bitmap* picture);

// The marks drawn over a card's face: the capture hint's frame on a field card, the frame of the
// hand card picked with the keypad, and the mark of the cards the last play moved.
inline constexpr unsigned CardMarkHint = 1, CardMarkPicked = 2, CardMarkLastMove = 4;

// What a card window's surface shows after a paint: the picture, the marks on it, the card size and scaling it was drawn in, and the surface it was drawn on. An empty look
// (no picture) stands for a surface that shows no whole card.
struct CardLook {
    const Bitmap* picture = nullptr;
    unsigned marks = 0;
    int width = 0, height = 0;
    bool scaled = false;
    unsigned surface = 0;
    bool operator==(const CardLook&) const = default;
};

// Answers MsgPaint of a card window that shows `picture`, with the `marks` over it. `shown` is what the window's surface shows, kept by the caller for each window: a
// paint that would draw just that again draws nothing (the card has only moved, or was
// invalidated with the same face), and the window is left valid. A window with no such record
// (null) always paints.
void PaintCardWindow(Window* w, const Bitmap* picture, unsigned marks, CardLook* shown);

// Whether a paint of the card window with `picture` and `marks` would
// draw just what `shown`, kept as for PaintCardWindow, says its whole surface shows.
bool CardWindowShows(Window* w, const Bitmap* picture, unsigned marks, const CardLook& shown);
