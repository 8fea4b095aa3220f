// Window timers: MsgTimer when a period of the layer's clock has passed, at most one waiting.
#include "platform/clock.h"
#include "platform/window_state.h"

constexpr int MaxTimers = 32;

struct Timer {
    Window* window = nullptr;  // null: free
    unsigned id = 0;
    uint32_t period = 0;
    uint32_t due = 0;
};
static Timer Timers[MaxTimers];

static bool Reached(uint32_t due, uint32_t now) { return int32_t(now - due) >= 0; }

bool SetTimerWin(Window* w, unsigned id, uint32_t ms) {
    if (!IsWin(w) || w->destroying) return false;
    if (ms == 0) ms = 1;
    Timer* slot = nullptr;
    for (Timer& t : Timers)
        if (t.window == w && t.id == id) slot = &t;
    for (Timer& t : Timers)
        if (!slot && !t.window) slot = &t;
    if (!slot) return false;
    *slot = Timer{w, id, ms, TickCount() + ms};
    return true;
}

void KillTimerWin(Window* w, unsigned id) {
    for (Timer& t : Timers)
        if (t.window && t.window == w && t.id == id) t = Timer{};
}

void KillTimersOf(Window* w) {
    for (Timer& t : Timers)
        if (t.window == w) t = Timer{};
}

bool NextTimerDue(uint32_t* due) {
    bool any = false;
    uint32_t now = TickCount();
    int32_t best = 0;
    for (const Timer& t : Timers) {
        if (!t.window) continue;
        int32_t left = int32_t(t.due - now);
        if (!any || left < best) best = left;
        any = true;
    }
    if (any) *due = now + uint32_t(best);
    return any;
}

// The most overdue timer fires first; it then counts its period from now, so a program that was
// busy gets one tick, not a burst.
bool TakeDueTimer(Msg* m, bool remove) {
    uint32_t now = TickCount();
    Timer* pick = nullptr;
    for (Timer& t : Timers)
        if (t.window && Reached(t.due, now) && (!pick || int32_t(t.due - pick->due) < 0)) pick = &t;
    if (!pick) return false;
    if (remove) pick->due = now + pick->period;
    *m = Msg{};
    m->window = pick->window;
    m->message = MsgTimer;
    m->wp = pick->id;
    m->time = now;
    m->pointer = PointerNow;
    return true;
}
