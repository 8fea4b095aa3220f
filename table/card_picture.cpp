// Card-sized pictures, 1:1 or stretched.
#include "table/card_picture.h"

#include "state/app_state.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "table/capture_hint.h"

enum : int { PictureWidth = 40, PictureHeight = 62 };

// Stretched, every picture fills the card; copied, it must be at least as large as the card.
bool CardPictureCovers(const Bitmap* picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return false;
    if (ScaledCards) return true;
    return picture->width >= PictureWidth && picture->height >= PictureHeight && CardWidth <= PictureWidth &&
        CardHeight <= PictureHeight;
}

void DrawCardPicture(Canvas* c, const Bitmap* picture, int x, int y) {
    if (!c || !picture || picture->width <= 0 || picture->height <= 0) return;
    if (!ScaledCards) {
        DrawBitmapPart(c, picture, MakeRect(0, 0, PictureWidth, PictureHeight), x, y);
        return;
    }
    if (picture->width == PictureWidth && picture->height == PictureHeight) {
        StretchBitmap(c, picture, MakeRect(x, y, CardWidth, CardHeight));
        return;
    }
    // A larger picture (the player's own face): its top-left corner, stretched.
    Bitmap* part = CreateBitmap(PictureWidth, PictureHeight);
    if (!part) return;
    Canvas* pc = CanvasOnBitmap(part);
    DrawBitmapPart(pc, picture, MakeRect(0, 0, PictureWidth, PictureHeight), 0, 0);
    ReleaseCanvas(pc);
    StretchBitmap(c, part, MakeRect(x, y, CardWidth, CardHeight));
    DestroyBitmap(part);
}

static CardLook LookOf(Window* w, const Bitmap* picture, unsigned marks) {
    return CardLook{picture, marks, CardWidth, CardHeight, ScaledCards, WinSurfaceSerial(w)};
}

bool CardWindowShows(Window* w, const Bitmap* picture, unsigned marks, const CardLook& shown) {
    return CardPictureCovers(picture) && LookOf(w, picture, marks) == shown;
}

// The last move's mark: a red frame and a red corner at the top left; the hint's frame, drawn
// over it, leaves the inner part of the corner visible.
static void DrawLastMoveMark(Canvas* c, int width, int height) {
    const Rgb red{220, 0, 0};
    for (int i = 0; i < 2; ++i) FrameRect(c, Rect{i, i, width - i, height - i}, red);
    int corner = width / 4;
    for (int y = 0; y < corner; ++y) FillRect(c, Rect{0, y, corner - y, y + 1}, red);
}

void PaintCardWindow(Window* w, const Bitmap* picture, unsigned marks, CardLook* shown) {
    const CardLook look = LookOf(w, picture, marks);
    const bool covers = CardPictureCovers(picture);
    if (covers && shown && look == *shown) return;
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    DrawCardPicture(c, picture, 0, 0);
    if (marks & CardMarkLastMove) DrawLastMoveMark(c, CardWidth, CardHeight);
    if (marks & (CardMarkHint | CardMarkPicked)) DrawCaptureHintFrame(c, CardWidth, CardHeight);
    // Only a paint over the whole client area leaves the whole card on the surface.
    Rect client = ClientRect(w);
    bool whole = covers && IntersectRects(pi.area, client) == client;
    if (shown) *shown = whole ? look : CardLook{};
    EndPaint(w, &pi);
}
