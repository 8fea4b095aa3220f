// The horizontal scroll bar: each action by mouse and by key reaches the dialog as MsgHScroll
// with the right code, followed by the end of scrolling; the dialog sets the position itself.
#include <vector>
#include "dialog_fixture.h"

namespace {

// Opens a small modal dialog with a scroll bar and a button, plays scripted steps on it and
// compares what the dialog procedure was told with what each step should cause. Run queues the
// steps and a closing one, then RunDialog works through them while BarProc fills scrolls. The bar
// reports and BarProc answers with a new position, so the final position tests both directions.
const int BarId = 140;
// 200 × 16 at (10, 10): end buttons of 16, a track of 168, a thumb of 16 (room 152).
const DialogControl BarControls[] = {
    {ControlScrollBar, BarId, "", StyleTabStop, 10, 10, 200, 16},
    {ControlButton, 10, "了解", ButtonDefault | StyleTabStop, 10, 40, 72, 24},
};
// The 2 at the end is the number of entries in BarControls and must change with them.
const DialogTemplate BarDialog = {
    "SPEED", "札移動速度", DialogCaption | DialogModalFrame, 100, 100, 220, 80, BarControls, 2};

struct Scrolled {
    int action, pos;
    bool operator==(const Scrolled&) const = default;
};
// Outside the class because BarProc, a plain function, fills it; Run clears it first.
std::vector<Scrolled> scrolls;

// Range 0 … 100 at 50; like the speed dialog, it moves by 1 and 10 and follows the thumb.
bool BarProc(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgInitDialog:
        // The range goes first, since a position is kept inside the range in force when it is set.
        SendDialogItemMsg(dlg, BarId, ScrollSetRange, 0, 100);
        SendDialogItemMsg(dlg, BarId, ScrollSetPos, 50);
        return true;
    case MsgHScroll: {
        EXPECT_EQ(reinterpret_cast<Window*>(lp), DialogItem(dlg, BarId));
        int action = CommandId(wp), pos = CommandNotification(wp);
        scrolls.push_back(Scrolled{action, pos});
        int now = int(SendDialogItemMsg(dlg, BarId, ScrollGetPos));
        // Indexed by the action code, so the line and page codes must run from 0 to 3 in this
        // order. From 50 they lead to 49, 51, 40 and 60.
        int steps[] = {-1, 1, -10, 10};
        if (action <= ScrollPageRight) now += steps[action];
        // Other codes, such as the end of scrolling, leave the position as it was.
        if (action == ScrollThumbTrack || action == ScrollThumbPosition) now = pos;
        SendDialogItemMsg(dlg, BarId, ScrollSetPos, WParam(now));
        return true;
    }
    case MsgCommand:
        if (CommandId(wp) == 10) EndDialog(dlg, 1);
        return true;
    default: return false;
    }
}

// A point of the bar, in the bar's own coordinates.
Point OnBar(int x, int y = 8) {
    // Needs the open dialog, so it may only be called from inside a step.
    Rect r = WinRect(DialogItem(ActiveDialog(), BarId));
    return Point{r.left + x, r.top + y};
}

class ScrollBarTest : public DialogTest {
protected:
    // Runs the steps with the bar at 50 and returns what the dialog was told and the final position.
    std::vector<Scrolled> Run(std::initializer_list<Step> steps, int* finalPos = nullptr) {
        scrolls.clear();
        Script(steps);
        // The pointer is copied into the step, but the result lands in the caller's variable.
        // Without the closing click the dialog would stay open and RunDialog would not return.
        AddSteps({[=] {
            if (finalPos) *finalPos = int(SendDialogItemMsg(ActiveDialog(), BarId, ScrollGetPos));
            ClickItem(ActiveDialog(), 10);
        }});
        RunDialog(BarDialog, owner, BarProc);
        return scrolls;
    }
};

TEST_F(ScrollBarTest, MouseActionsOfTheEndButtonsAndTheTrack) {
    struct Case {
        const char* name;
        // The thumb covers 92 to 107 and the right end button starts at 184, so 40 and 160 both
        // hit the bare track.
        int x;
        int action;
        int after;
    } cases[] = {
        {"left end button", 8, ScrollLineLeft, 49},
        {"right end button", 192, ScrollLineRight, 51},
        {"track left of the thumb", 40, ScrollPageLeft, 40},
        {"track right of the thumb", 160, ScrollPageRight, 60},
    };
    for (const Case& c : cases) {
        int pos = 0;
        std::vector<Scrolled> seen = Run({[&] { ClickAt(OnBar(c.x)); }}, &pos);
        EXPECT_EQ(seen, (std::vector<Scrolled>{{c.action, 0}, {ScrollEndScroll, 0}})) << c.name;
        EXPECT_EQ(pos, c.after) << c.name;
    }
}

TEST_F(ScrollBarTest, HoldingAnEndButtonRepeatsTheAction) {
    std::vector<Scrolled> seen = Run({
        [] {
            InjectMouseMove(OnBar(8));
            InjectMouseButton(OnBar(8), true);
        },
        [] { PassTime(400); },
        [] { PassTime(80); },
        [] { PassTime(80); },
        [] { InjectMouseButton(OnBar(8), false); },
    });
    // The press itself, at least two repeats and the end of scrolling.
    ASSERT_GE(seen.size(), 4u);
    for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].action, ScrollLineLeft);
    EXPECT_EQ(seen.back().action, ScrollEndScroll);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsAtItsPosition) {
    // The thumb at 50 stands at 16 + 50 × 152 / 100 = 92; moving it 38 pixels right gives 75.
    int pos = 0;
    std::vector<Scrolled> seen = Run({
                                         [] {
                                             // Takes the thumb 8 pixels from its left edge. At 138
                                             // that edge is at 130, and (130 - 16) × 100 / 152 =
                                             // 75.
                                             InjectMouseMove(OnBar(100));
                                             InjectMouseButton(OnBar(100), true);
                                         },
                                         [] { InjectMouseMove(OnBar(120)); },
                                         [] { InjectMouseMove(OnBar(138)); },
                                         [] { InjectMouseButton(OnBar(138), false); },
                                     },
                                     &pos);
    // How many tracking messages come is left open, so the last three are checked from the back;
    // this makes sure they exist.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].action, ScrollThumbTrack);
    EXPECT_EQ(seen[seen.size() - 3], (Scrolled{ScrollThumbTrack, 75}));
    EXPECT_EQ(seen[seen.size() - 2], (Scrolled{ScrollThumbPosition, 75}));
    EXPECT_EQ(seen.back().action, ScrollEndScroll);
    EXPECT_EQ(pos, 75);
}

TEST_F(ScrollBarTest, KeysOfTheFocusedBar) {
    // clang-format off
    struct Case {
        unsigned key;
        int action;
    } cases[] = {
        {KeyLeft, ScrollLineLeft},   {KeyRight, ScrollLineRight}, {KeyPageUp, ScrollPageLeft},
        {KeyPageDown, ScrollPageRight}, {KeyHome, ScrollLeftEnd}, {KeyEnd, ScrollRightEnd},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<Scrolled> seen = Run({[&] {
            // The bar is the first tab stop and has the focus without a click.
            EXPECT_EQ(WinId(FocusWin()), BarId);
            PressKey(c.key);
        }});
        // Home and End are only reported: BarProc does not move the bar for them.
        EXPECT_EQ(seen, (std::vector<Scrolled>{{c.action, 0}, {ScrollEndScroll, 0}})) << c.key;
    }
}

TEST_F(ScrollBarTest, PositionIsKeptInsideTheRange) {
    // Script is used directly because this step closes the dialog itself.
    Script({[] {
        Window* d = ActiveDialog();
        SendDialogItemMsg(d, BarId, ScrollSetPos, 500);
        EXPECT_EQ(SendDialogItemMsg(d, BarId, ScrollGetPos), 100);
        // Narrowing the range must pull the position along, from 100 down to 50.
        SendDialogItemMsg(d, BarId, ScrollSetRange, 1, 50);
        EXPECT_EQ(SendDialogItemMsg(d, BarId, ScrollGetPos), 50);
        // Both limits come in one value, the lower in the low half.
        LParam range = SendDialogItemMsg(d, BarId, ScrollGetRange);
        EXPECT_EQ(LowHalf(range), 1);
        EXPECT_EQ(HighHalf(range), 50);
        EndDialog(d, 1);
    }});
    RunDialog(BarDialog, owner, BarProc);
}

}  // namespace
