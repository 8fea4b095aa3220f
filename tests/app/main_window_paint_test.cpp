// What the main window shows at each stage: the table colour, the match-end colours, the stock
// pile, and the background picture tiled from the middle of the table.
#include <gtest/gtest.h>
#include <vector>
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "app/hanamenu.h"
#include "app/main_window.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "cards/table_state.h"
#include "headless_game.h"
#include "platform/canvas.h"
#include "platform/translate.h"
#include "play/match.h"

namespace {

static Rgb ClientPixel(Window* w, int x, int y) {
    Point p = ClientToScreen(w, Point{x, y});
    const Bitmap* b = ScreenBitmap();
    uint32_t v = b->pixels[p.y * b->width + p.x];
    return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
static Rgb BitmapPixel(const Bitmap* b, int x, int y) {
    uint32_t v = b->pixels[y * b->width + x];
    return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

struct StageCase {
    int mode;
    int humanWon;
    Rgb inside;  // well inside the table
    Rgb corner;  // the top-right client pixel
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << "mode " << c.mode << (c.humanWon ? " won" : ""); }

class StageColours : public HeadlessGame, public testing::WithParamInterface<StageCase> {};

TEST_P(StageColours, EraseWithTheStageColour) {
    WriteSettings("TAKUIRO=0,100,200,1,2,3\n");
    static StageCase c;
    c = GetParam();
    Then([] {
        Window* main = MainWindow();
        GameMode = c.mode;
        HumanWonMatch = c.humanWon;
        RepaintWindow(main);
        Rect client = ClientRect(main);
        EXPECT_EQ(ClientPixel(main, client.Width() - 3, client.Height() - 3), c.inside);
        EXPECT_EQ(ClientPixel(main, client.Width() - 1, 0), c.corner);
        GameMode = ModeIdle;
    });
    Run();
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Stages, StageColours, testing::Values(
    StageCase{ModeTitle, 0, Rgb{255, 0, 0}, Rgb{255, 0, 0}},
    StageCase{ModeIdle, 0, Rgb{0, 100, 200}, Rgb{0, 100, 200}},
    StageCase{ModePlaying, 0, Rgb{0, 100, 200}, Rgb{0, 100, 200}},
    StageCase{ModeMatchOver, 1, Rgb{255, 0, 0}, Rgb{0, 0, 0}},
    StageCase{ModeMatchOver, 0, Rgb{0, 0, 128}, Rgb{0, 0, 0}}));
// clang-format on

using TablePaint = HeadlessGame;

// The stock pile shows a card back until the last stock card is turned, even after a repaint.
TEST_F(TablePaint, StockPileGoesWhenTheStockIsEmpty) {
    Then([] {
        Window* main = MainWindow();
        GameMode = ModeIdle;
        RepaintWindow(main);
        Point middle{DeckPosition.x + CardWidth / 2, DeckPosition.y + CardHeight / 2};
        EXPECT_EQ(ClientPixel(main, middle.x, middle.y), BitmapPixel(CardBackPicture(CardBack), 20, 31));
        GameMode = ModeStockEmpty;
        RepaintWindow(main);
        EXPECT_EQ(ClientPixel(main, middle.x, middle.y), TableColour());
        GameMode = ModeIdle;
    });
    Run();
}

// A repaint that would draw the table as it stands draws nothing; every change of what the
// table is drawn from, or a surface made anew, shows at the next repaint all the same.
struct LookChange {
    const char* name;
    void (*change)(Window* main);
    void (*undo)(Window* main);
    bool showsOtherwise;  // the changed table looks other than before
};
void PrintTo(const LookChange& c, std::ostream* os) { *os << c.name; }
class TableLookChanges : public HeadlessGame, public testing::WithParamInterface<LookChange> {};

// Every client pixel of the main window as the screen shows it.
static std::vector<Rgb> ClientPixels(Window* main) {
    std::vector<Rgb> pixels;
    Rect client = ClientRect(main);
    for (int y = 0; y < client.Height(); y++)
        for (int x = 0; x < client.Width(); x++) pixels.push_back(ClientPixel(main, x, y));
    return pixels;
}

// The surfaces made at the resizes come black; the table is as before, so only the new
// surface says that it must be drawn again.
static void ResizeAwayAndBack(Window* main) {
    Rect r = WinRect(main);
    MoveWin(main, r.left, r.top, r.Width() - 10, r.Height() - 10);
    MoveWin(main, r.left, r.top, r.Width(), r.Height());
}

TEST_P(TableLookChanges, ShowAtTheNextRepaint) {
    static LookChange c;
    c = GetParam();
    Then([] {
        Window* main = MainWindow();
        GameMode = ModeIdle;
        RepaintWindow(main);
        std::vector<Rgb> before = ClientPixels(main);
        RepaintWindow(main);
        EXPECT_EQ(ClientPixels(main), before) << "a repaint of the same table";
        c.change(main);
        RepaintWindow(main);
        if (c.showsOtherwise) EXPECT_NE(ClientPixels(main), before) << "changed";
        else EXPECT_EQ(ClientPixels(main), before) << "changed";
        c.undo(main);
        RepaintWindow(main);
        EXPECT_EQ(ClientPixels(main), before) << "back as it was";
        GameMode = ModeIdle;
    });
    Run();
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, TableLookChanges, testing::Values(
    LookChange{"colour", [](Window*) { AreaColours[1] ^= 0x40; }, [](Window*) { AreaColours[1] ^= 0x40; }, true},
    LookChange{"stock", [](Window*) { GameMode = ModeStockEmpty; }, [](Window*) { GameMode = ModeIdle; }, true},
    LookChange{"back", [](Window*) { CardBack = (CardBack + 1) % CardBackCount; },
               [](Window*) { CardBack = (CardBack + CardBackCount - 1) % CardBackCount; }, true},
    LookChange{"stage", [](Window*) { GameMode = ModeMatchOver; }, [](Window*) { GameMode = ModeIdle; }, true},
    LookChange{"surface", ResizeAwayAndBack, [](Window*) {}, false}));
// clang-format on

// A repaint of part of the table in another look leaves the rest as it was, so the next
// whole repaint in that look draws it all.
TEST_F(TablePaint, PartRepaintedInAnotherLookIsDrawnWholeAfterwards) {
    Then([] {
        Window* main = MainWindow();
        GameMode = ModeIdle;
        RepaintWindow(main);
        AreaColours[1] ^= 0x40;
        Rect corner = MakeRect(0, 0, 8, 8);
        InvalidateWin(main, &corner, true);
        UpdateWin(main);
        RepaintWindow(main);
        std::vector<Rgb> whole = ClientPixels(main);
        ResizeAwayAndBack(main);
        RepaintWindow(main);
        EXPECT_EQ(whole, ClientPixels(main));
        AreaColours[1] ^= 0x40;
    });
    Run();
}

struct TileCase {
    int tileWidth, tileHeight;
    Point firstTile;  // where the tile starting nearest the top-left corner lies
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.tileWidth << "x" << c.tileHeight; }
class BackgroundTiles : public HeadlessGame, public testing::WithParamInterface<TileCase> {};

// On a 500 × 300 table one tile sits in the middle and the others go out from it.
TEST_P(BackgroundTiles, OneTileInTheMiddle) {
    static TileCase c;
    c = GetParam();
    Then([] {
        Window* main = MainWindow();
        Rect outer = WinRect(main), client = ClientRect(main);
        MoveWin(main, outer.left, outer.top, 500 + outer.Width() - client.Width(),
                300 + outer.Height() - client.Height());
        ASSERT_EQ(ClientRect(main), MakeRect(0, 0, 500, 300));
        Bitmap* tile = CreateBitmap(c.tileWidth, c.tileHeight);
        for (int y = 0; y < tile->height; y++)
            for (int x = 0; x < tile->width; x++)
                tile->pixels[y * tile->width + x] = 0xFF000000u | (x << 16) | (y << 8) | 7;
        Bitmap* saved = BackgroundBitmap;
        BackgroundBitmap = tile;
        BackgroundWidth = c.tileWidth;
        BackgroundHeight = c.tileHeight;
        PlainBackground = 0;
        GameMode = ModeStockEmpty;  // no stock pile over the tiles
        RepaintWindow(main);
        for (Point p : {Point{0, 0}, Point{499, 299}, Point{250, 150}, Point{137, 11}}) {
            int tx = ((p.x - c.firstTile.x) % c.tileWidth + c.tileWidth) % c.tileWidth;
            int ty = ((p.y - c.firstTile.y) % c.tileHeight + c.tileHeight) % c.tileHeight;
            EXPECT_EQ(ClientPixel(main, p.x, p.y), BitmapPixel(tile, tx, ty)) << p.x << "," << p.y;
        }
        GameMode = ModeIdle;
        PlainBackground = 1;
        BackgroundBitmap = saved;
        DestroyBitmap(tile);
    });
    Run();
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Tiles, BackgroundTiles, testing::Values(
    TileCase{120, 80, Point{-50, -50}},
    TileCase{100, 100, Point{0, 0}},
    TileCase{700, 400, Point{-100, -50}}));
// clang-format on

// How many pixels of the title area differ from the built-in picture `name` painted in
// yellow on red in the middle of the window.
static int PixelsUnlikeTitle(Window* main, const char* name) {
    Bitmap* title = LoadResourceBitmap(name);
    Rect client = ClientRect(main);
    const int x0 = (client.Width() - title->width) / 2, y0 = (client.Height() - title->height) / 2;
    int unlike = 0;
    for (int y = 0; y < title->height; y++)
        for (int x = 0; x < title->width; x++) {
            const bool lettering = (title->pixels[y * title->width + x] & 0xFFFFFF) == 0;
            unlike += ClientPixel(main, x0 + x, y0 + y) != (lettering ? Rgb{255, 255, 0} : Rgb{255, 0, 0});
        }
    DestroyBitmap(title);
    return unlike;
}

// A language chosen in the language dialog while the title shows repaints it at once in its
// own lettering, and back again.
TEST_F(TablePaint, TheTitleShowsInTheLanguageChosen) {
    struct Switch {
        const char* button;   // the language's radio button
        const char* ok;       // the dialog's 了解 in the language it opens in
        const char* picture;  // the title shown afterwards
    };
    static const Switch switches[] = {{"English", "了解", "TITLE_EN"}, {"日本語", "OK", "TITLE"}};
    Then([] { EXPECT_EQ(PixelsUnlikeTitle(MainWindow(), "TITLE"), 0); });
    for (const Switch& s : switches) {
        Then([] { Command(CmdLanguage); });
        Then([&s] {
            ASSERT_TRUE(DialogButton(s.button));
            Click(DialogButton(s.button));
        });
        Then([&s] {
            ASSERT_TRUE(DialogButton(s.ok));
            Click(DialogButton(s.ok));
        });
        Then([&s] {
            EXPECT_EQ(ActiveDialog(), nullptr);
            EXPECT_EQ(GameMode, ModeTitle);
            EXPECT_EQ(PixelsUnlikeTitle(MainWindow(), s.picture), 0) << s.picture;
        });
    }
    Run();
    UseCatalogue(nullptr);
}

}  // namespace
