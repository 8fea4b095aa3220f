// A window's new surface is black wherever nothing has been drawn on it, however it is first
// drawn on, read or resized; its pixels are written only when that happens.
#include <functional>
#include "window_fixture.h"

namespace {

constexpr Rgb Red{255, 0, 0};
constexpr uint32_t Black = 0xFF000000u;

// Leaves freed memory of this many pixels holding magenta, for the next surface of that size
// to be made in, so that it shows magenta wherever its black was never written. A second
// block, kept until the end of the test, stops the freed one from going back to the system.
struct SoiledMemory {
    Bitmap* kept = nullptr;
    explicit SoiledMemory(int pixels) {
        Bitmap* soiled = CreateBitmap(pixels, 1);
        kept = CreateBitmap(pixels, 1);
        std::fill_n(soiled->pixels, pixels, 0xFFFF00FFu);
        DestroyBitmap(soiled);
    }
    ~SoiledMemory() { DestroyBitmap(kept); }
};

// A window of 60 × 40 at (100, 100) is drawn on in a way; (110, 110) is then the drawing's
// colour, or black when `drawnAt` is false, and (150, 130) is black.
struct FirstDrawing {
    const char* name;
    std::function<void(Window*)> draw;
    uint32_t drawnAt;
};

void PrintTo(const FirstDrawing& d, std::ostream* os) { *os << d.name; }

class SurfaceTest : public WindowTest, public ::testing::WithParamInterface<FirstDrawing> {};

Bitmap* HalfTransparent() {
    Bitmap* b = CreateBitmap(60, 40);
    for (int i = 0; i < 60 * 40; i++) b->pixels[i] = i % 60 < 30 ? 0xFFFF0000u : 0u;  // red, then see-through
    return b;
}

void WithCanvas(Window* w, const std::function<void(Canvas*)>& draw) {
    Canvas* c = WinCanvas(w);
    draw(c);
    ReleaseWinCanvas(w, c);
}

// clang-format off
const FirstDrawing Drawings[] = {
    {"Nothing", [](Window*) {}, Black},
    {"PartFilled", [](Window* w) { WithCanvas(w, [](Canvas* c) { FillRect(c, Rect{0, 0, 20, 20}, Red); }); }, 0xFFFF0000u},
    {"TextWithoutBackground", [](Window* w) {
        WithCanvas(w, [](Canvas* c) { SetTextColour(c, Red); SetTextBackground(c, Red, false); DrawText(c, 40, 20, "a"); });
    }, Black},
    {"SeeThroughPictureOverAll", [](Window* w) {
        Bitmap* b = HalfTransparent();
        WithCanvas(w, [b](Canvas* c) { DrawBitmap(c, b, 0, 0, true); });
        DestroyBitmap(b);
    }, 0xFFFF0000u},
    {"PictureStretchedOverPart", [](Window* w) {
        Bitmap* b = HalfTransparent();
        WithCanvas(w, [b](Canvas* c) { StretchBitmap(c, b, Rect{0, 0, 30, 20}); });
        DestroyBitmap(b);
    }, 0xFFFF0000u},
    {"ReadBack", [](Window* w) {
        WithCanvas(w, [](Canvas* c) { EXPECT_EQ(GetPixel(c, 5, 5), (Rgb{0, 0, 0})); });
    }, Black},
    {"GrownBeforeDrawn", [](Window* w) { MoveWin(w, 100, 100, 80, 50, false); }, Black},
    {"GrownAfterPartFilled", [](Window* w) {
        WithCanvas(w, [](Canvas* c) { FillRect(c, Rect{0, 0, 20, 20}, Red); });
        MoveWin(w, 100, 100, 80, 50, false);
    }, 0xFFFF0000u},
};
// clang-format on

TEST_P(SurfaceTest, IsBlackWhereNothingWasDrawn) {
    Painting = PaintNothing;
    SoiledMemory soiled(60 * 40);
    Window* w = Plain(100, 100, 60, 40);
    GetParam().draw(w);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(110, 110), GetParam().drawnAt);
    EXPECT_EQ(ScreenPixel(150, 130), Black);
    EXPECT_EQ(ScreenPixel(170, 145), IsWin(w) && WinRect(w).right > 170 ? Black : Pixel(Desktop));
}

INSTANTIATE_TEST_SUITE_P(Drawings, SurfaceTest, ::testing::ValuesIn(Drawings),
                         [](const auto& info) { return std::string(info.param.name); });

// A framed window: the frame is painted around a client area that nothing draws on.
TEST_F(WindowTest, FramedSurfaceIsBlackInsideTheFrameWhereNothingWasDrawn) {
    Painting = PaintNothing;
    SoiledMemory soiled(200 * 150);
    Window* w = Overlapped(100, 100, 200, 150);
    DrainMessages();
    Point inside = ClientToScreen(w, Point{50, 50});
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), Black);
    EXPECT_NE(ScreenPixel(101, 101), Black);  // the frame's light edge
    // Grown with its content: the frame is painted anew and the new part of the client is black.
    MoveWin(w, 100, 100, 260, 190, false);
    DrainMessages();
    Point grown = ClientToScreen(w, Point{230, 140});
    EXPECT_EQ(ScreenPixel(grown.x, grown.y), Black);
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), Black);
}

// An erase that covers the whole client area sets the surface without its black.
TEST_F(WindowTest, SurfaceErasedWholeShowsTheBrush) {
    SoiledMemory soiled(200 * 150);
    Window* w = Overlapped(100, 100, 200, 150);
    DrainMessages();
    Point inside = ClientToScreen(w, Point{50, 50});
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), Pixel(PaintColour));
}

}  // namespace
