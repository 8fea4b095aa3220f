// Drawing of the 3-D edges, focus rectangles, check marks and arrows of the controls.
#include "platform/control_look.h"

// x2 lies one past the last pixel, so 3 to 7 draws four pixels. An empty or reversed range draws
// nothing.
void DrawHLine(Canvas* c, int x1, int x2, int y, Rgb colour) {
    if (x2 > x1) FillRect(c, Rect{x1, y, x2, y + 1}, colour);
}

void DrawVLine(Canvas* c, int x, int y1, int y2, Rgb colour) {
    if (y2 > y1) FillRect(c, Rect{x, y1, x + 1, y2}, colour);
}

// Top-left in one colour, bottom-right in another, one pixel inside r.
static void DrawBevel(Canvas* c, const Rect& r, Rgb topLeft, Rgb bottomRight) {
    // The first two lines stop one pixel short and the last two cover the corners: in a 10 by 10
    // rectangle, (9, 0) and (0, 9) take the bottomRight colour.
    DrawHLine(c, r.left, r.right - 1, r.top, topLeft);
    DrawVLine(c, r.left, r.top, r.bottom - 1, topLeft);
    DrawHLine(c, r.left, r.right, r.bottom - 1, bottomRight);
    DrawVLine(c, r.right - 1, r.top, r.bottom - 1, bottomRight);
}

static Rect Inset(const Rect& r, int d) { return Rect{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// Two nested bevels make an edge two pixels thick, so content has to start 2 pixels in.
void DrawRaisedEdge(Canvas* c, const Rect& r) {
    DrawBevel(c, r, ColourLight, ColourDark);
    DrawBevel(c, Inset(r, 1), ColourFace, ColourShadow);
}

void DrawPressedEdge(Canvas* c, const Rect& r) {
    FrameRect(c, r, ColourDark);
    FrameRect(c, Inset(r, 1), ColourShadow);
}

void DrawSunkenEdge(Canvas* c, const Rect& r) {
    DrawBevel(c, r, ColourShadow, ColourLight);
    DrawBevel(c, Inset(r, 1), ColourDark, ColourFace);
}

void DrawEtchedFrame(Canvas* c, const Rect& r) {
    // The light frame lies one pixel down and right of the shadow frame and both stay inside r.
    // The shadow is drawn second and wins where they cross.
    FrameRect(c, Rect{r.left + 1, r.top + 1, r.right, r.bottom}, ColourLight);
    FrameRect(c, Rect{r.left, r.top, r.right - 1, r.bottom - 1}, ColourShadow);
}

void DrawEtchedHLine(Canvas* c, int x1, int x2, int y) {
    DrawHLine(c, x1, x2, y, ColourShadow);
    DrawHLine(c, x1, x2, y + 1, ColourLight);
}

void DrawFocusRect(Canvas* c, const Rect& r) {
    // Every second pixel is set and those between keep their colour, so this belongs after the
    // content it surrounds.
    for (int x = r.left; x < r.right; x += 2) {
        SetPixel(c, x, r.top, ColourDark);
        SetPixel(c, x, r.bottom - 1, ColourDark);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        SetPixel(c, r.left, y, ColourDark);
        SetPixel(c, r.right - 1, y, ColourDark);
    }
}

void DrawCheckMark(Canvas* c, int x, int y, Rgb colour) {
    // A tick three pixels thick: down from (1, 4) to (3, 6), then up to (7, 2).
    for (int i = 0; i < 3; ++i) DrawVLine(c, x + 1 + i, y + 4 + i, y + 7 + i, colour);
    // Starts in the column after the first stroke. Together they cover columns x + 1 to x + 7 and
    // rows y + 2 to y + 8, which callers rely on to place the tick.
    for (int i = 0; i < 4; ++i) DrawVLine(c, x + 4 + i, y + 5 - i, y + 8 - i, colour);
}

void DrawArrow(Canvas* c, const Rect& r, ArrowDirection d, Rgb colour) {
    const int size = 4;  // rows of the triangle
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (int i = 0; i < size; ++i) {
        switch (d) {
        // Step i draws 2i + 1 pixels, so the triangle grows 1, 3, 5, 7 from its tip. Left and
        // right arrows fill the same columns, cx - 2 to cx + 1, and up and down the same rows, so
        // turning an arrow does not move it.
        case ArrowLeft: DrawVLine(c, cx - 2 + i, cy - i, cy + i + 1, colour); break;
        case ArrowRight: DrawVLine(c, cx + 1 - i, cy - i, cy + i + 1, colour); break;
        case ArrowUp: DrawHLine(c, cx - i, cx + i + 1, cy - 2 + i, colour); break;
        case ArrowDown: DrawHLine(c, cx - i, cx + i + 1, cy + 1 - i, colour); break;
        }
    }
}

void DrawLabel(Canvas* c, const Rect& r, const char* text, unsigned flags, bool enabled, Rgb colour) {
    if (!text || !*text) return;
    // The background is transparent so that the second pass for disabled text does not wipe out
    // the first. The canvas keeps these text settings afterwards.
    SetTextBackground(c, ColourFace, false);
    if (enabled) {
        SetTextColour(c, colour);
        DrawTextBox(c, r, text, flags);
        return;
    }
    // Disabled text looks engraved: a light copy one pixel down and right, then the grey text over
    // it.
    SetTextColour(c, ColourLight);
    DrawTextBox(c, OffsetRect(r, 1, 1), text, flags);
    SetTextColour(c, ColourGreyText);
    DrawTextBox(c, r, text, flags);
}
