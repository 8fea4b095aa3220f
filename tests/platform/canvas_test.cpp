// Pixels of the drawing primitives: fills, frames, shapes, lines, blits, origin and clip.
#include <gtest/gtest.h>
#include "gfx_test_bitmaps.h"
#include "platform/canvas_state.h"

namespace {
// Draws on small in-memory bitmaps and compares the pixels with text pictures, one character a
// pixel: '#' for the ink asked about, '.' for anything else. CanvasFixture pairs a 10 × 8 bitmap
// with a canvas that draws into it; BlitFixture adds a small source bitmap and a white background.
// Bitmaps start opaque black, so black in a result can simply mean an untouched pixel. Rectangles
// leave out their right and bottom edges throughout.
const Rgb Red{255, 0, 0}, Blue{0, 0, 255}, White{255, 255, 255}, Black{0, 0, 0};

struct CanvasFixture : ::testing::Test {
    // Must be declared before the canvas, which is made from it: members are built in order of
    // declaration and destroyed in reverse, so the canvas goes before its pixels do.
    BitmapPtr bitmap{CreateBitmap(10, 8)};
    CanvasPtr canvas{CanvasOnBitmap(bitmap.get())};
    // Shows one ink at a time: a drawing in two colours takes two calls, and the other colour
    // reads as '.'.
    std::string Drawn(uint32_t ink) { return Picture(bitmap.get(), Rect{0, 0, 10, 8}, ink); }
};

TEST(Bitmap, CreatedOpaqueBlackAndRefusesAbsurdSizes) {
    BitmapPtr b{CreateBitmap(3, 2)};
    ASSERT_TRUE(b);
    for (int i = 0; i < 6; i++) EXPECT_EQ(b->pixels[i], 0xFF000000u);
    EXPECT_EQ(CreateBitmap(-1, 5), nullptr);
    // 100000 × 100000 is 10,000,000,000 pixels, a count that does not fit in 32 bits. Refusal is a
    // null pointer, while 0 × 0 below is a valid, empty bitmap.
    EXPECT_EQ(CreateBitmap(100000, 100000), nullptr);
    BitmapPtr empty{CreateBitmap(0, 0)};
    EXPECT_TRUE(empty);
    DestroyBitmap(nullptr);
}

TEST_F(CanvasFixture, FillAndFrameStayInsideTheirRectangle) {
    // Right and bottom are exclusive: this fills columns 1 to 3 of rows 1 and 2. The frame below
    // runs along columns 5 and 8 and rows 2 and 6, one pixel thick.
    FillRect(canvas.get(), Rect{1, 1, 4, 3}, Red);
    FrameRect(canvas.get(), Rect{5, 2, 9, 7}, Blue);
    EXPECT_EQ(Drawn(Argb(Red)),
              "..........\n"
              ".###......\n"
              ".###......\n"
              "..........\n..........\n..........\n..........\n..........\n");
    EXPECT_EQ(Drawn(Argb(Blue)),
              "..........\n..........\n"
              ".....####.\n"
              ".....#..#.\n"
              ".....#..#.\n"
              ".....#..#.\n"
              ".....####.\n"
              "..........\n");
}

// Wide fills go by runs of sixteen and four pixels: every width and start, across a 40-pixel
// row, fills just its own pixels.
TEST(FillRect, EveryWidthAndStartFillsJustItsPixels) {
    // Three rows, with only the middle one filled, so that a spill into the row above or below
    // shows as well.
    BitmapPtr b{CreateBitmap(40, 3)};
    CanvasPtr c{CanvasOnBitmap(b.get())};
    for (int left = 0; left < 6; left++)
        for (int width = 0; left + width <= 40; width++) {
            // Wipes the red of the previous round, which could otherwise hide a pixel this round
            // failed to fill.
            FillRect(c.get(), Rect{0, 0, 40, 3}, Black);
            FillRect(c.get(), Rect{left, 1, left + width, 2}, Red);
            std::string want = std::string(40, '.') + "\n" + std::string(size_t(left), '.') +
                std::string(size_t(width), '#') + std::string(size_t(40 - left - width), '.') + "\n" +
                std::string(40, '.') + "\n";
            // Asserts rather than expects, so one broken width stops the test instead of reporting
            // every later combination.
            ASSERT_EQ(Picture(b.get(), Rect{0, 0, 40, 3}, Argb(Red)), want) << "left " << left << " width " << width;
        }
}

TEST_F(CanvasFixture, OriginShiftsAndClipCutsEveryPrimitive) {
    // The origin is the bitmap pixel where logical (0, 0) lands. The clip is held in bitmap
    // coordinates, and CanvasClip gives it back in logical ones: {2-2, 1-1, 6-2, 5-1} = {0, 0, 4,
    // 4}.
    canvas->origin = Point{2, 1};
    canvas->clip = Rect{2, 1, 6, 5};
    EXPECT_EQ(CanvasClip(canvas.get()), (Rect{0, 0, 4, 4}));
    // Becomes {-3, -4, 52, 51} on the bitmap, and the clip leaves columns 2 to 5 of rows 1 to 4.
    FillRect(canvas.get(), Rect{-5, -5, 50, 50}, Red);
    SetPixel(canvas.get(), 10, 0, Blue);
    SetPen(canvas.get(), Blue);
    // Logical y 6 is bitmap row 7, which exists but lies below the clip's bottom, 5.
    DrawLine(canvas.get(), Point{-3, 6}, Point{9, 6});
    EXPECT_EQ(Drawn(Argb(Red)),
              "..........\n"
              "..####....\n..####....\n..####....\n..####....\n"
              "..........\n..........\n..........\n");
    EXPECT_EQ(GetPixel(canvas.get(), 0, 0), Red);
    // Logical x 8 is bitmap column 10, one past the last, so this read also has no pixel behind
    // it; it gives black.
    EXPECT_EQ(GetPixel(canvas.get(), 8, 0), Black);  // outside the clip
}

TEST_F(CanvasFixture, RectangleHasPenOutlineAndBrushInside) {
    SetPen(canvas.get(), Blue, 1);
    SetBrush(canvas.get(), Red);
    // The outline lies inside the rectangle, on columns 0 and 4 and rows 0 and 3, which leaves the
    // brush columns 1 to 3 of rows 1 and 2.
    DrawRectangle(canvas.get(), Rect{0, 0, 5, 4});
    EXPECT_EQ(Drawn(Argb(Blue)),
              "#####.....\n#...#.....\n#...#.....\n#####.....\n"
              "..........\n..........\n..........\n..........\n");
    EXPECT_EQ(Drawn(Argb(Red)),
              "..........\n.###......\n.###......\n..........\n"
              "..........\n..........\n..........\n..........\n");
}

TEST_F(CanvasFixture, WidePenAndHollowBrushAndNoPen) {
    SetPen(canvas.get(), Blue, 2);
    SetHollowBrush(canvas.get());
    // A wide outline grows inwards: two pixels from each side of a 6 × 6 box leave a 2 × 2 hole at
    // (2, 2).
    DrawRectangle(canvas.get(), Rect{0, 0, 6, 6});
    EXPECT_EQ(Drawn(Argb(Blue)),
              "######....\n######....\n##..##....\n##..##....\n"
              "######....\n######....\n..........\n..........\n");
    EXPECT_EQ(PixelAt(bitmap.get(), 2, 2), 0xFF000000u);  // hollow: the inside is untouched
    // Width 0 means no outline at all, so the brush reaches the rectangle's very edge, here (6,
    // 0).
    SetPen(canvas.get(), Blue, 0);
    SetBrush(canvas.get(), Red);
    DrawRectangle(canvas.get(), Rect{6, 0, 9, 2});
    EXPECT_EQ(PixelAt(bitmap.get(), 6, 0), Argb(Red));
}

TEST(RoundRect, CornersAreCutByTheEllipse) {
    BitmapPtr b{CreateBitmap(12, 8)};
    CanvasPtr c{CanvasOnBitmap(b.get())};
    SetPen(c.get(), Blue, 0);
    SetBrush(c.get(), Red);
    DrawRoundRect(c.get(), Rect{0, 0, 12, 8}, 6, 6);
    // The sixes are the ellipse's full width and height, so its radius is 3. The centre of pixel
    // (0, 0) is 2.5 away both ways, and 6.25 + 6.25 exceeds 9: cut. For (1, 0) it is 2.25 + 6.25 =
    // 8.5: kept.
    EXPECT_EQ(Picture(b.get(), Rect{0, 0, 12, 8}, Argb(Red)),
              ".##########.\n"
              "############\n"
              "############\n"
              "############\n"
              "############\n"
              "############\n"
              "############\n"
              ".##########.\n");
}

TEST(RoundRect, OutlineFollowsTheCurve) {
    BitmapPtr b{CreateBitmap(12, 8)};
    CanvasPtr c{CanvasOnBitmap(b.get())};
    SetPen(c.get(), Blue, 1);
    SetBrush(c.get(), Red);
    DrawRoundRect(c.get(), Rect{0, 0, 12, 8}, 6, 6);
    std::string outline = Picture(b.get(), Rect{0, 0, 12, 8}, Argb(Blue));
    // A picture row is 13 characters, 12 pixels and the line end, so this takes rows 0 and 1, and
    // 13 * 4 below is where row 4 starts. Pixel (1, 1) belongs to the outline, which keeps the
    // curve closed.
    EXPECT_EQ(outline.substr(0, 13 * 2), ".##########.\n##........##\n");
    EXPECT_EQ(outline.substr(13 * 4, 13), "#..........#\n");
    EXPECT_EQ(PixelAt(b.get(), 0, 0), 0xFF000000u);
    EXPECT_EQ(PixelAt(b.get(), 5, 4), Argb(Red));
    // A large ellipse on a small box is limited to the box: an ellipse filling it.
    BitmapPtr e{CreateBitmap(5, 5)};
    CanvasPtr ec{CanvasOnBitmap(e.get())};
    SetPen(ec.get(), Blue, 0);
    SetBrush(ec.get(), Red);
    DrawRoundRect(ec.get(), Rect{0, 0, 5, 5}, 100, 100);
    // With the ellipse limited to 5 × 5 the radius is 2.5: the corner's centre gives 4 + 4 = 8,
    // over 6.25, while its neighbour gives 1 + 4 = 5 and stays.
    EXPECT_EQ(Picture(e.get(), Rect{0, 0, 5, 5}, Argb(Red)), ".###.\n#####\n#####\n#####\n.###.\n");
}

TEST_F(CanvasFixture, LinesLeaveOutTheirEndPoint) {
    // The end pixel is left out whichever way the line runs: 3 to 0 draws columns 3, 2 and 1, and
    // equal ends draw nothing. A wide pen stamps a square at each pixel: width 3 is centred, so
    // columns 1 to 4 spread to 0 to 5; width 2 adds one pixel to the right and one below.
    struct Case {
        Point from, to;
        int width;
        const char* picture;
    } cases[] = {
        {{0, 0}, {4, 0}, 1, "####......\n..........\n..........\n"},
        {{3, 2}, {0, 2}, 1, "..........\n..........\n.###......\n"},
        {{0, 0}, {3, 3}, 1, "#.........\n.#........\n..#.......\n"},
        {{1, 1}, {5, 1}, 3, "######....\n######....\n######....\n"},
        {{2, 2}, {2, 2}, 1, "..........\n..........\n..........\n"},
        {{1, 0}, {1, 3}, 1, ".#........\n.#........\n.#........\n"},
        {{4, 3}, {4, 0}, 1, "..........\n....#.....\n....#.....\n"},
        {{6, 0}, {6, 2}, 2, "......##..\n......##..\n......##..\n"},
        {{5, 0}, {2, 0}, 2, "...####...\n...####...\n..........\n"},
        {{8, 1}, {8, -3}, 3, ".......###\n.......###\n.......###\n"},
    };
    for (const Case& k : cases) {
        // The cases share one bitmap, so each starts from a clean white one.
        FillRect(canvas.get(), Rect{0, 0, 10, 8}, White);
        SetPen(canvas.get(), Red, k.width);
        DrawLine(canvas.get(), k.from, k.to);
        EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 10, 3}, Argb(Red)), k.picture)
            << k.from.x << "," << k.from.y << " -> " << k.to.x << "," << k.to.y;
    }
}

TEST_F(CanvasFixture, WildCoordinatesAreCutNotWalked) {
    SetPen(canvas.get(), Red, 1);
    // The ends are 4,000,000,000 apart, more than a 32-bit int holds, so even the difference needs
    // a wider type, and stepping through every pixel would take far too long.
    DrawLine(canvas.get(), Point{-2000000000, 3}, Point{2000000000, 3});
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 2, 10, 5}, Argb(Red)), "..........\n##########\n..........\n");
    DrawLine(canvas.get(), Point{-2000000000, -2000000000}, Point{2000000000, 2000000000});
    EXPECT_EQ(PixelAt(bitmap.get(), 5, 5), Argb(Red));
    DrawLine(canvas.get(), Point{-2000000000, 100}, Point{2000000000, 100});  // misses entirely
    SetBrush(canvas.get(), Blue);
    // The red outline and the round corners are far outside the bitmap, so all that can show here
    // is the brush.
    DrawRoundRect(canvas.get(), Rect{-1000000000, -1000000000, 1000000000, 1000000000}, 1000, 1000);
    EXPECT_EQ(PixelAt(bitmap.get(), 0, 0), Argb(Blue));
}

struct BlitFixture : CanvasFixture {
    // A 3 × 2 source: red, transparent, blue / black, white, red.
    BitmapPtr source{CreateBitmap(3, 2)};
    void SetUp() override {
        // The second pixel has alpha 0 but a colour of its own, so a plain copy of it can be told
        // from a skipped pixel, which leaves the white background.
        uint32_t p[6] = {Argb(Red), 0x00123456u, Argb(Blue), Argb(Black), Argb(White), Argb(Red)};
        std::copy(p, p + 6, source->pixels);
        FillRect(canvas.get(), Rect{0, 0, 10, 8}, White);
    }
};

TEST_F(BlitFixture, CopyTakesEveryPixelTransparentSkipsAlphaZero) {
    // The same source goes down twice: source (1, 0) lands on (2, 1) as a plain copy, alpha and
    // all, and on (6, 1) in the transparent one.
    DrawBitmap(canvas.get(), source.get(), 1, 1);
    DrawBitmap(canvas.get(), source.get(), 5, 1, true);
    EXPECT_EQ(PixelAt(bitmap.get(), 2, 1), 0x00123456u);
    EXPECT_EQ(PixelAt(bitmap.get(), 6, 1), Argb(White));
    EXPECT_EQ(PixelAt(bitmap.get(), 5, 1), Argb(Red));
    EXPECT_EQ(PixelAt(bitmap.get(), 7, 2), Argb(Red));
}

TEST_F(BlitFixture, PartsAndPositionsOutsideAreCut) {
    // The part's own corner lands on (0, 0): source column 2 goes to column 1, and column 2 of the
    // canvas is past the part's width.
    DrawBitmapPart(canvas.get(), source.get(), Rect{1, 0, 3, 2}, 0, 0);
    EXPECT_EQ(PixelAt(bitmap.get(), 1, 0), Argb(Blue));
    EXPECT_EQ(PixelAt(bitmap.get(), 2, 0), Argb(White));
    // Cutting the source's left and top by one moves the target by one too, so source (0, 0) lands
    // on (5, 5), not (4, 4).
    DrawBitmapPart(canvas.get(), source.get(), Rect{-1, -1, 9, 9}, 4, 4);  // source cut to the bitmap
    EXPECT_EQ(PixelAt(bitmap.get(), 5, 5), Argb(Red));
    DrawBitmap(canvas.get(), source.get(), 8, 7);  // hangs over the corner
    EXPECT_EQ(PixelAt(bitmap.get(), 8, 7), Argb(Red));
    // Only the source's last pixel, (2, 1), is still on the canvas, at (0, 0).
    DrawBitmap(canvas.get(), source.get(), -2, -1);
    EXPECT_EQ(PixelAt(bitmap.get(), 0, 0), Argb(Red));
    // A position wholly outside and a null source must both simply return.
    DrawBitmap(canvas.get(), source.get(), 1000, -1000);
    DrawBitmap(canvas.get(), nullptr, 0, 0);
}

TEST_F(BlitFixture, StretchIsNearestNeighbour) {
    StretchBitmap(canvas.get(), source.get(), Rect{0, 0, 6, 4});
    // Twice the size each way, so every source pixel becomes a 2 × 2 block.
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 6, 4}, Argb(Red)), "##....\n##....\n....##\n....##\n");
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 6, 4}, Argb(Blue)), "....##\n....##\n......\n......\n");
    // 40 -> 44 columns: each source column once, every tenth twice.
    BitmapPtr card{CreateBitmap(40, 1)};
    // Each pixel carries its own column number in the low byte, so the stretched row tells which
    // source column each pixel came from.
    for (int x = 0; x < 40; x++) card->pixels[x] = 0xFF000000u | uint32_t(x);
    BitmapPtr wide{CreateBitmap(44, 1)};
    CanvasPtr wc{CanvasOnBitmap(wide.get())};
    StretchBitmap(wc.get(), card.get(), Rect{0, 0, 44, 1});
    int previous = -1, repeats = 0;
    for (int x = 0; x < 44; x++) {
        int v = int(wide->pixels[x] & 0xFF);
        EXPECT_TRUE(v == previous || v == previous + 1) << x;
        repeats += v == previous;
        previous = v;
    }
    // Starting from -1, reaching 39 in steps of one takes 40 of the 44 columns, which leaves four
    // repeats.
    EXPECT_EQ(previous, 39);
    EXPECT_EQ(repeats, 4);
}

TEST_F(BlitFixture, StretchedPartAndTransparency) {
    // Two source pixels over four columns: the transparent one leaves columns 0 and 1 white, the
    // blue one fills 2 and 3.
    StretchBitmapPart(canvas.get(), source.get(), Rect{1, 0, 3, 1}, Rect{0, 0, 4, 1}, true);
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 4, 1}, Argb(White)), "##..\n");
    EXPECT_EQ(Picture(bitmap.get(), Rect{0, 0, 4, 1}, Argb(Blue)), "..##\n");
}

TEST_F(BlitFixture, TwoColourBitmapMapsBlackToDark) {
    Rgb dark{10, 20, 30}, light{200, 210, 220};
    DrawTwoColourBitmap(canvas.get(), source.get(), 0, 0, dark, light);
    EXPECT_EQ(PixelAt(bitmap.get(), 0, 1), Argb(dark));
    // Everything but black turns light, even the pixel with alpha 0.
    for (Point p : {Point{0, 0}, Point{1, 0}, Point{2, 0}, Point{1, 1}, Point{2, 1}})
        EXPECT_EQ(PixelAt(bitmap.get(), p.x, p.y), Argb(light)) << p.x << "," << p.y;
}
}  // namespace
