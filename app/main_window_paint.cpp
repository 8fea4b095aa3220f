// Painting the main window: the title screen, the table with its background tiles and the
// stock pile, and the background colour of each stage.
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "app/main_window.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "cards/table_state.h"
#include "platform/canvas.h"
#include "play/match.h"
#include "table/card_picture.h"
#include "table/field_layout.h"

static constexpr Rgb Red{255, 0, 0}, Yellow{255, 255, 0}, Navy{0, 0, 128};
static constexpr int TitleWidth = 256, TitleHeight = 150;

// The title lettering in yellow on the red of the title screen, centred.
static void PaintTitle(Canvas* c, const Rect& client, const Bitmap* title) {
    if (!title) return;
    DrawTwoColourBitmap(c, title, (client.Width() - TitleWidth) / 2, (client.Height() - TitleHeight) / 2, Yellow, Red);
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

// What the table's own pixels are drawn from: the stage, the colours, the picture and the stock
// pile, on this surface at this size. After a reflow the cards have moved in their own windows
// and the table beneath them is as it was, so a repaint that would draw the same look on a
// surface that shows it everywhere draws nothing; LayoutField still runs as at every paint.
struct TableLook {
    int stage = 0;
    bool humanWon = false;
    Rgb colour;
    int plain = 0;
    const Bitmap* picture = nullptr;
    unsigned pictureSerial = 0;
    int tileWidth = 0, tileHeight = 0;
    const Bitmap* title = nullptr;
    const Bitmap* back = nullptr;
    bool scaled = false;
    int deckX = 0, deckY = 0, cardWidth = 0, cardHeight = 0;
    Rect window, client;
    Point clientAt;
    unsigned surface = 0;
    bool operator==(const TableLook&) const = default;
};
enum TableStage { StageTitle, StageMatchOver, StageTable, StageTableWithStock, StageOther };

static TableLook CurrentLook(Window* w) {
    TableLook look;
    if (GameMode == ModeTitle) look.stage = StageTitle;
    else if (GameMode == ModeMatchOver) look.stage = StageMatchOver;
    else if (GameMode >= ModeIdle && GameMode <= ModeStockEmpty)
        look.stage = GameMode == ModeStockEmpty ? StageTable : StageTableWithStock;
    else look.stage = StageOther;
    look.humanWon = HumanWonMatch;
    look.colour = TableColour();
    look.plain = PlainBackground;
    look.picture = BackgroundBitmap;
    look.pictureSerial = BackgroundSerial;
    look.tileWidth = BackgroundWidth;
    look.tileHeight = BackgroundHeight;
    look.title = look.stage == StageTitle ? TitlePicture() : nullptr;  // the language's own
    look.back = CurrentCardBack();
    look.scaled = ScaledCards;
    look.deckX = DeckPosition.x;
    look.deckY = DeckPosition.y;
    look.cardWidth = CardWidth;
    look.cardHeight = CardHeight;
    look.window = WinRect(w);
    look.client = ClientRect(w);
    look.clientAt = ClientToScreen(w, Point{0, 0});
    look.surface = WinSurfaceSerial(w);
    return look;
}

static TableLook Shown;  // what every pixel of the client area shows, when ShownWhole
static bool ShownWhole = false;
static bool DrawingLeftOut = false;  // the paint under way draws what is shown already
static bool ErasedWhole = false;     // the paint under way has erased the whole client area

void PaintMainWindow(Window* w) {
    bool table = GameMode >= ModeIdle && GameMode <= ModeStockEmpty;
    if (table) LayoutField();
    TableLook look = CurrentLook(w);
    DrawingLeftOut = ShownWhole && look == Shown;
    ErasedWhole = false;
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    Rect client = ClientRect(w);
    if (!DrawingLeftOut) {
        if (GameMode == ModeTitle) {
            PaintTitle(c, client, look.title);
        } else if (table) {
            PaintBackgroundTiles(c, client);
            if (GameMode != ModeStockEmpty) PaintStockPile(c);
        }
        Shown = look;
        ShownWhole = ErasedWhole;
    }
    EndPaint(w, &info);
    DrawingLeftOut = false;
}

void EraseMainWindow(Window* w, Canvas* c) {
    if (DrawingLeftOut) return;
    Rect client = ClientRect(w);
    ErasedWhole = CanvasClip(c) == client;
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
