// The speed dialog: each scroll action, the number beside the bar, the speed written and the
// glide timing derived from it on 了解.
#include <gtest/gtest.h>
#include "state/settings.h"
#include "dialogs/set_speed.h"
#include "settings_dialog_fixture.h"
#include "table/glide.h"

namespace {

struct ScrollCase {
    int speed, action, thumb, result;
};
class SpeedScroll : public testing::TestWithParam<ScrollCase> {};

TEST_P(SpeedScroll, StaysWithinOneToFifty) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(ScrolledSpeed(c.speed, c.action, c.thumb), c.result);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Actions, SpeedScroll, testing::Values(
    ScrollCase{50, ScrollLineRight, 0, 50},
    ScrollCase{1, ScrollLineLeft, 0, 1},
    ScrollCase{3, ScrollPageLeft, 0, 1},
    ScrollCase{48, ScrollPageRight, 0, 50},
    ScrollCase{18, ScrollPageRight, 0, 23},
    ScrollCase{18, ScrollThumbTrack, 33, 33},
    ScrollCase{18, ScrollThumbPosition, 7, 7},
    ScrollCase{18, ScrollLeftEnd, 0, 18},     // the ends are no action of this bar
    ScrollCase{18, ScrollEndScroll, 0, 18}));
// clang-format on

class SpeedDialog : public SettingsDialog {};

// The keys move the bar; the number and the speed follow at once; Esc does not close it.
TEST_F(SpeedDialog, KeysMoveTheSpeedAndOkKeepsIt) {
    Then([] { Command(CmdSpeed); });
    Then([] {
        ASSERT_STREQ(OpenName(), "SPEED");
        EXPECT_EQ(ItemText(141), "18");
        EXPECT_EQ(SendMsg(Item(140), ScrollGetPos), 18);
        EXPECT_EQ(SendMsg(Item(140), ScrollGetRange), PackLParam(1, 50));
        Keys({KeyPageUp, KeyLeft, KeyEscape});
    });
    Then([] {
        ASSERT_STREQ(OpenName(), "SPEED");
        EXPECT_EQ(Speed, 12);
        EXPECT_EQ(ItemText(141), "12");
        EXPECT_EQ(SendMsg(Item(140), ScrollGetPos), 12);
        Click(Item(10));
    });
    Then([] {
        EXPECT_EQ(OpenName(), nullptr);
        EXPECT_EQ(StepDelay, 20);
        EXPECT_EQ(SpeedBase, 15);
    });
    Run();
    EXPECT_EQ(Key("SPEED"), "12");
}

// The ends of the bar: a click on the right arrow at 50 stays at 50.
TEST_F(SpeedDialog, TheFastestEnd) {
    Then([] {
        Speed = 50;
        Command(CmdSpeed);
    });
    Then([] {
        Rect bar = WinRect(Item(140));
        Click(Point{bar.right - 3, (bar.top + bar.bottom) / 2});
    });
    Then([] {
        EXPECT_EQ(Speed, 50);
        EXPECT_EQ(ItemText(141), "50");
        PressKey(KeyEnter);
    });
    Then([] {
        EXPECT_EQ(StepDelay, 5);
        EXPECT_EQ(SpeedBase, 50);
    });
    Run();
    EXPECT_EQ(Key("SPEED"), "50");
}

}  // namespace
