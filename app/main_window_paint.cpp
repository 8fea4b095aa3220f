// Painting the main window: the title screen, the table with its background tiles and the
// stock pile, and the background colour of each stage.
#include "app/app_state.h"
#include "app/bitmaps.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "bitmap/background.h"
#include "cards/table_state.h"
#include "platform/canvas.h"
#include "play/match.h"
#include "table/card_picture.h"
#include "table/field_layout.h"

static constexpr Rgb Red{255, 0, 0}, Yellow{255, 255, 0}, Navy{0, 0, 128};
static constexpr int TitleWidth = 256, TitleHeight = 150;

// The title lettering in yellow on the red of the title screen, centred.
static void PaintTitle(Canvas* c, const Rect& client) {
    if (!TitleBitmap) return;
    DrawTwoColourBitmap(c, TitleBitmap, (client.Width() - TitleWidth) / 2,
                        (client.Height() - TitleHeight) / 2, Yellow, Red);
}

// One tile sits exactly in the middle of the table; the others fill the rest from there.
static void PaintBackgroundTiles(Canvas* c, const Rect& client) {
    int tw = BackgroundWidth, th = BackgroundHeight;
    if (PlainBackground != 0 || !BackgroundBitmap || tw < 1 || th < 1) return;
    int W = client.Width(), H = client.Height();
    int x0 = (W - tw) / 2, y0 = (H - th) / 2;
    while (x0 > 0) x0 -= tw;
    while (y0 > 0) y0 -= th;
    for (int y = y0; y < H; y += th)
        for (int x = x0; x < W; x += tw) DrawBitmap(c, BackgroundBitmap, x, y);
}

static void PaintStockPile(Canvas* c) { DrawCardPicture(c, CurrentCardBack(), DeckPosition.x, DeckPosition.y); }

void PaintMainWindow(Window* w) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    Rect client = ClientRect(w);
    if (GameMode == ModeTitle) {
        PaintTitle(c, client);
    } else if (GameMode >= ModeIdle && GameMode <= ModeStockEmpty) {
        LayoutField();
        PaintBackgroundTiles(c, client);
        if (GameMode != ModeStockEmpty) PaintStockPile(c);
    }
    EndPaint(w, &info);
}

void EraseMainWindow(Window* w, Canvas* c) {
    Rect client = ClientRect(w);
    if (GameMode == ModeTitle) {
        FillRect(c, client, Red);
    } else if (GameMode == ModeMatchOver) {
        SetPen(c, Rgb{0, 0, 0});
        SetBrush(c, HumanWonMatch ? Red : Navy);
        DrawRectangle(c, client);
    } else {
        FillRect(c, client, TableColour());
    }
}
