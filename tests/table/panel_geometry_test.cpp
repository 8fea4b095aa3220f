// The opponent panels' places per stage, and the balloon's size and place in a panel.
#include "table/panel_geometry.h"

#include <cstring>

#include "tests/table/metrics_fixture.h"

namespace {

using PanelGeometryTest = PlainMetrics;

TEST_F(PanelGeometryTest, PanelsFlankTheMainWindow) {
    const Rect main = MakeRect(300, 100, 400, 300);  // right edge 700, middle 250
    PanelPlacement p;
    ASSERT_TRUE(ComputePanelPlacement(ModeDealing, main, &p));
    EXPECT_EQ(p.width, 204);   // 2 × (1 + 96) + 10 is more than five cards
    EXPECT_EQ(p.height, 116);  // three 18-pixel lines and a card
    EXPECT_EQ(p.place[0], (Point{96, 134}));
    EXPECT_EQ(p.place[1], (Point{700, 134}));
    EXPECT_EQ(p.place[2], (Point{96, 251}));
    EXPECT_EQ(p.place[3], (Point{700, 251}));

    ASSERT_TRUE(ComputePanelPlacement(ModeSeated, main, &p));
    EXPECT_EQ(p.height, 178);
    EXPECT_EQ(p.place[0], (Point{96, 140}));
    EXPECT_EQ(p.place[1], (Point{700, 140}));

    EXPECT_FALSE(ComputePanelPlacement(ModeTitle, main, &p));
    EXPECT_FALSE(ComputePanelPlacement(ModeMatchOver, main, &p));
}

TEST_F(PanelGeometryTest, PanelsStayOnTheScreen) {
    PanelPlacement p;
    // A main window in the top-left corner and one reaching beyond the right edge.
    ASSERT_TRUE(ComputePanelPlacement(ModeIdle, MakeRect(100, 0, 900, 200), &p));
    EXPECT_EQ(p.place[0], (Point{0, 0}));
    EXPECT_EQ(p.place[1], (Point{820, 0}));
    EXPECT_EQ(p.place[2], (Point{0, 101}));
    ASSERT_TRUE(ComputePanelPlacement(ModeDealing, MakeRect(0, 700, 400, 200), &p));
    EXPECT_EQ(p.place[2].y, 768 - 116);
}

TEST_F(PanelGeometryTest, WideCardsWidenThePanel) {
    CardWidth = 80;
    CardHeight = 124;
    EXPECT_EQ(PanelWidth(), 400);
}

TEST_F(PanelGeometryTest, BalloonGrowsALinePerTwelveBytes) {
    // clang-format off
    struct {
        const char* text;
        int lines;
    } cases[] = {
        {"", 2}, {"ab", 2}, {"123456789012", 2}, {"1234567890123", 3},
        {"行：これは下りられないわ", 3},  // 24 bytes, twelve double-byte characters
        {"012345678901234567890123456789012345678901234567", 5},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rect r = BalloonPlacement(200, 200, int(std::strlen(c.text)));
        EXPECT_EQ(r.Width(), 112);
        EXPECT_EQ(r.Height(), LineHeight * c.lines);
        // Right-aligned inside the border, right above the face in the bottom-right corner.
        EXPECT_EQ(r.left, 200 - 2 - 112);
        EXPECT_EQ(r.bottom, 200 - 4 - 62);
    }
}

TEST_F(PanelGeometryTest, InALowPanelTheBalloonGoesLeftOfTheFace) {
    Rect r = BalloonPlacement(204, 100, 24);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.left, 204 - 2 - 112 - 40);
    EXPECT_EQ(r.Height(), 3 * LineHeight);
    // Just tall enough: the balloon's top lands on y = 1 above the face.
    r = BalloonPlacement(204, 1 + 3 * LineHeight + 62 + 4, 24);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.left, 204 - 2 - 112);
}

}  // namespace
