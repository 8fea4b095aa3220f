// Card-sized pictures, 1:1 or stretched.
#include "table/card_picture.h"

#include "app/app_state.h"
#include "platform/canvas.h"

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
