// The player area's spacing cases, from fanned captured cards to overlapping hand cards.
#include "table/player_area_layout.h"

#include "tests/table/metrics_fixture.h"

namespace {

using PlayerAreaSpacingTest = PlainMetrics;

// One row of the table: the area's size and the number of hand cards, the captured cards of each
// kind, then the expected spacing.
struct SpacingCase {
    const char* what;
    int width, height, hand;
    int q20, q10, q5, q0;
    // Where nothing overlaps, the numbers hang together: with a margin of 8, the pitch is 40 + 8 =
    // 48 and the gap between groups 40 + 2 × 8 = 56. Stacked kinds have step 0.
    int step, groupGap, pitch, margin;
};

TEST_F(PlayerAreaSpacingTest, TheRoomiestFittingCaseWins) {
    const SpacingCase cases[] = {
        {"seven in hand, nothing captured", 318, 64, 7, 0, 0, 0, 0, 3, 46, 43, 3},
        {"every kind captured, room to fan", 600, 64, 7, 2, 3, 1, 4, 8, 56, 48, 8},
        {"chaff takes no room of its own", 600, 64, 7, 2, 3, 1, 20, 8, 56, 48, 8},
        {"kinds stacked, gaps kept", 450, 64, 7, 5, 9, 10, 0, 0, 46, 43, 3},
        {"kinds stacked, groups touching", 400, 64, 7, 5, 9, 10, 0, 0, 10, 45, 5},
        {"hand overlapping", 318, 64, 7, 5, 0, 0, 0, 0, 22, 22, 11},
        {"an empty hand, two kinds captured", 318, 64, 0, 2, 0, 0, 3, 34, 108, 74, 34},
        {"all four kinds, groups and hand overlapping", 110, 64, 7, 1, 1, 1, 1, 0, 0, 3, 3},
        {"all four kinds, hand cards on one another", 89, 64, 7, 1, 1, 1, 1, 0, 0, 0, 3},
        {"no room at all", 60, 64, 7, 0, 0, 0, 0, 0, 0, 0, 5},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAreaSpacing s;
        // The counts go in through the same struct that brings the results back, so they are set
        // before the call.
        s.q20 = c.q20;
        s.q10 = c.q10;
        s.q5 = c.q5;
        s.q0 = c.q0;
        ComputePlayerAreaSpacing(c.width, c.height, c.hand, &s);
        EXPECT_EQ(s.step, c.step);
        EXPECT_EQ(s.groupGap, c.groupGap);
        EXPECT_EQ(s.pitch, c.pitch);
        EXPECT_EQ(s.margin, c.margin);
        // The height is 64 in all cases, which leaves one pixel above and one below a 62-pixel
        // card.
        EXPECT_EQ(s.handRowY, 1);
    }
}

// 154 and 155 pin the height at which the single row is given up.
TEST_F(PlayerAreaSpacingTest, TheArrangementFollowsTheHeight) {
    EXPECT_TRUE(PlayerAreaIsOneRow(64));
    EXPECT_TRUE(PlayerAreaIsOneRow(154));
    EXPECT_FALSE(PlayerAreaIsOneRow(155));
}

}  // namespace
