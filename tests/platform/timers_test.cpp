// Window timers fire in the layer's clock: on the virtual clock of the headless screen, time
// jumps to the next timer when nothing else is to be done.
#include "window_fixture.h"

namespace {

class TimersTest : public WindowTest {};

TEST_F(TimersTest, TimersTickInVirtualTimeWithoutBursts) {
    Window* w = Plain(0, 0, 10, 10);
    DrainMessages();
    uint32_t start = TickCount();
    ASSERT_TRUE(SetTimerWin(w, 1, 100));
    ASSERT_TRUE(SetTimerWin(w, 2, 250));
    RunFor(1000);
    EXPECT_EQ(TickCount() - start, 1000u);
    EXPECT_EQ(CountSeen(w, MsgTimer), 10 + 4);
    std::vector<WParam> ids;
    for (const Seen& s : SeenBy(w, MsgTimer)) ids.push_back(s.wp);
    EXPECT_EQ(ids[0], 1u);
    EXPECT_EQ(ids[1], 1u);
    EXPECT_EQ(ids[2], 2u);  // at 250, after 100 and 200
    // A program busy for a second gets one tick, not ten.
    SeenLog.clear();
    SleepMs(1000);
    DrainMessages();
    EXPECT_EQ(CountSeen(w, MsgTimer), 2);  // one per timer
}

TEST_F(TimersTest, KilledTimersAndTimersOfDestroyedWindowsStop) {
    Window* w = Plain(0, 0, 10, 10);
    Window* gone = Plain(0, 0, 10, 10);
    SetTimerWin(w, 1, 100);
    SetTimerWin(gone, 1, 100);
    RunFor(100);
    KillTimerWin(w, 1);
    DestroyWin(gone);
    SeenLog.clear();
    RunFor(500);
    EXPECT_EQ(CountSeen(w, MsgTimer), 0);
}

TEST_F(TimersTest, ThereAreThirtyTwoTimersAndResettingOneMakesNoNewOne) {
    Window* w = Plain(0, 0, 10, 10);
    for (unsigned i = 0; i < 32; i++) ASSERT_TRUE(SetTimerWin(w, i, 100));
    EXPECT_FALSE(SetTimerWin(w, 99, 100));
    EXPECT_TRUE(SetTimerWin(w, 5, 300));  // the same id is set anew
    KillTimerWin(w, 0);
    EXPECT_TRUE(SetTimerWin(w, 99, 100));
    EXPECT_FALSE(SetTimerWin(nullptr, 1, 100));
}

TEST_F(TimersTest, GetMsgWaitsForTheNextTimerByMovingTheVirtualClock) {
    Window* w = Plain(0, 0, 10, 10);
    DrainMessages();
    SetTimerWin(w, 7, 500);
    uint32_t start = TickCount();
    Msg m;
    ASSERT_TRUE(GetMsg(&m));
    EXPECT_EQ(m.message, unsigned(MsgTimer));
    EXPECT_EQ(m.wp, 7u);
    EXPECT_EQ(TickCount() - start, 500u);
}

TEST_F(TimersTest, SleepAdvancesTheVirtualClockAtOnce) {
    uint32_t t = TickCount();
    SleepMs(75);
    EXPECT_EQ(TickCount() - t, 75u);
    AdvanceVirtualClock(5);
    EXPECT_EQ(TickCount() - t, 80u);
}

// A sleep until a deadline makes up for the time spent before it; a deadline passed already
// does not wait, nor turn the clock back.
TEST_F(TimersTest, SleepUntilADeadlineKeepsThePace) {
    uint32_t start = TickCount();
    AdvanceVirtualClock(3);  // work that took 3 ms of a 5 ms step
    SleepUntil(start + 5);
    EXPECT_EQ(TickCount() - start, 5u);
    AdvanceVirtualClock(7);  // work longer than its step
    SleepUntil(start + 10);
    EXPECT_EQ(TickCount() - start, 12u);
    SleepUntil(start + 15);
    EXPECT_EQ(TickCount() - start, 15u);
}

}  // namespace
