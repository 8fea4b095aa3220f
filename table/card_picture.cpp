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

static CardLook LookOf(Window* w, const Bitmap* picture, bool framed) {
    return CardLook{picture, framed, CardWidth, CardHeight, ScaledCards, WinSurfaceSerial(w)};
}

bool CardWindowShows(Window* w, const Bitmap* picture, bool framed, const CardLook& shown) {
    return CardPictureCovers(picture) && LookOf(w, picture, framed) == shown;
}

void PaintCardWindow(Window* w, const Bitmap* picture, bool framed, CardLook* shown) {
    const CardLook look = LookOf(w, picture, framed);
    const bool covers = CardPictureCovers(picture);
    if (covers && shown && look == *shown) return;
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    DrawCardPicture(c, picture, 0, 0);
    if (framed) DrawCaptureHintFrame(c, CardWidth, CardHeight);
    // Only a paint over the whole client area leaves the whole card on the surface.
    Rect client = ClientRect(w);
    bool whole = covers && IntersectRects(pi.area, client) == client;
    if (shown) *shown = whole ? look : CardLook{};
    EndPaint(w, &pi);
}
