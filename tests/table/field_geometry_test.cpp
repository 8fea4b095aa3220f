// The field's columns and rows for table sizes from roomy to cramped.
#include "table/field_layout.h"

#include "tests/table/metrics_fixture.h"

namespace {

using FieldGeometryTest = PlainMetrics;

struct FieldCase {
    int width, height;
    int column[5];
    int row[3];
};

// Where each slot stands, by (column, row); the stock pile is column 2 of row 1.
const int SlotColumn[FieldSlotCount] = {1, 2, 3, 1, 2, 3, 1, 3, 0, 4, 0, 4, 0, 4};
const int SlotRow[FieldSlotCount] = {0, 0, 0, 2, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2};

TEST_F(FieldGeometryTest, SlotsStandInFiveColumnsAndThreeRows) {
    const FieldCase cases[] = {
        // Wide: the inner gap is capped at two cards, the outer columns a card and 2 further.
        {400, 300, {58, 100, 180, 260, 302}, {28, 118, 208}},
        // Narrow: a quarter of the free width, outer columns half a card further; cards overlap.
        {200, 300, {40, 60, 80, 100, 120}, {28, 118, 208}},
        // Tall: the row gap is capped at half a card.
        {400, 600, {58, 100, 180, 260, 302}, {31, 124, 217}},
        // Too low for three cards: negative gaps, the rows overlap.
        {400, 150, {58, 100, 180, 260, 302}, {-9, 44, 97}},
        // Narrower than three cards: the gap falls back to 2 pixels.
        {100, 300, {8, 28, 30, 32, 52}, {28, 118, 208}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        FieldGeometry g = ComputeFieldGeometry(c.width, c.height);
        for (int s = 0; s < FieldSlotCount; ++s) {
            EXPECT_EQ(g.slot[s].x, c.column[SlotColumn[s]]) << "slot " << s;
            EXPECT_EQ(g.slot[s].y, c.row[SlotRow[s]]) << "slot " << s;
        }
        EXPECT_EQ(g.deck, (Point{c.column[2], c.row[1]}));
        EXPECT_EQ(g.turn, (Point{c.column[2] + 4, c.row[1] + 4}));
    }
}

TEST_F(FieldGeometryTest, ScaledCardsWidenTheColumns) {
    CardWidth = 60;
    CardHeight = 93;
    FieldGeometry g = ComputeFieldGeometry(600, 400);
    // d1 = (600 - 180) / 4 = 105 > 60, so 120 and 62; dy = min((400 - 279) / 4, 46) = 30.
    EXPECT_EQ(g.slot[8], (Point{88, 30}));
    EXPECT_EQ(g.slot[13], (Point{452, 2 * 93 + 90}));
    EXPECT_EQ(g.deck, (Point{270, 93 + 60}));
}

}  // namespace
