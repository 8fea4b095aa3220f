// The field's five columns and three rows, computed from the table's client size.
#include "table/field_layout.h"

#include "state/app_state.h"

// Slots by row and column; -1 is the stock pile in the middle.
static const int SlotAt[3][5] = {
    {8, 0, 1, 2, 9},
    {10, 6, -1, 7, 11},
    {12, 3, 4, 5, 13},
};

// The columns keep a quarter of the free width between them, but no more than two card widths,
// and the outer columns stand half a card (or a card and two pixels) further out. The rows keep
// a quarter of the free height, at most half a card, and overlap on a table too low for them.
FieldGeometry ComputeFieldGeometry(int width, int height) {
    int d1 = (width - 3 * CardWidth) / 4;
    if (d1 < 0) d1 = 2;
    int d2;
    if (CardWidth < d1) {
        d1 = 2 * CardWidth;
        d2 = CardWidth + 2;
    } else {
        d2 = CardWidth / 2;
    }
    int cx = (width - CardWidth) / 2;
    const int column[5] = {cx - d1 - d2, cx - d1, cx, cx + d1, cx + d1 + d2};

    int dy = (height - 3 * CardHeight) / 4;
    if (dy > CardHeight / 2) dy = CardHeight / 2;
    const int row[3] = {dy, CardHeight + 2 * dy, 2 * CardHeight + 3 * dy};

    FieldGeometry g;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            if (SlotAt[r][c] >= 0) g.slot[SlotAt[r][c]] = Point{column[c], row[r]};
    g.deck = Point{column[2], row[1]};
    g.turn = Point{g.deck.x + 4, g.deck.y + 4};
    return g;
}
