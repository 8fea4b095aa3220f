// Step counts, step sizes and pauses of glides at different speeds.
#include "table/glide.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace {

struct GlideCase {
    int speed, factor, dx, dy;
    int steps, stepX, stepY, delay;
};

TEST(GlidePlanTest, StepsFollowSpeedAndFactor) {
    // clang-format off
    const GlideCase cases[] = {
        {18, 15, 200, 100, 7, 28, 14, 5},   // the default speed: 2000 / 270
        {1, 15, 200, 100, 8, 25, 12, 75},   // slowest: step base 15, long pauses
        {14, 15, 200, 100, 8, 25, 12, 10},
        {15, 15, 200, 100, 8, 25, 12, 5},
        {50, 15, 60, 0, 1, 60, 0, 5},       // 600 / 750 is 0: a single jump
        {25, 15, -7, 100, 2, -3, 50, 5},    // truncation towards zero
        {18, 12, 0, 0, 1, 0, 0, 5},         // no distance still takes one step
        {18, 10, -300, -40, 16, -18, -2, 5},
        // However far a glide goes, it takes no more steps than one across the 1024-pixel screen.
        {18, 15, 2147483647, 0, 37, 58040098, 0, 5},
        {18, 15, -2147483647 - 1, 5, 37, -58040098, 0, 5},
        {1, 1, 99999999, -99999999, 682, 146627, -146627, 75},
    };
    // clang-format on
    ScreenWidth = 1024;
    ScreenHeight = 768;
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "speed " << c.speed << " factor " << c.factor << " d (" << c.dx << ", " << c.dy << ")");
        DeriveSpeed(c.speed);
        GlidePlan p = PlanGlide(c.dx, c.dy, c.factor);
        EXPECT_EQ(p.steps, c.steps);
        EXPECT_EQ(p.stepX, c.stepX);
        EXPECT_EQ(p.stepY, c.stepY);
        EXPECT_EQ(StepDelay, c.delay);
    }
    DeriveSpeed(18);
}

}  // namespace
