// The program's one clock: real milliseconds, or a virtual clock that only moves when told.
#include "platform/clock.h"
#include <errno.h>
#include <time.h>

static bool VirtualClock = false;
static uint32_t VirtualNow = 0;

// <chrono> cannot be used: its headers hold characters the program's code page lacks.
static uint64_t MonotonicMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000 + uint64_t(t.tv_nsec) / 1000000;
}

// The real tick count starts at 0 on its first reading.
static uint64_t RealStartMs() {
    static const uint64_t start = MonotonicMs();
    return start;
}

static uint32_t RealTicks() {
    uint64_t start = RealStartMs();
    return uint32_t(MonotonicMs() - start);
}

uint32_t TickCount() { return VirtualClock ? VirtualNow : RealTicks(); }

uint32_t SystemTickCount() { return VirtualClock ? VirtualNow : uint32_t(MonotonicMs()); }

void SleepMs(uint32_t ms) {
    if (VirtualClock) VirtualNow += ms;
    else if (ms > 0) {
        timespec t{time_t(ms / 1000), long(ms % 1000) * 1000000L};
        while (nanosleep(&t, &t) != 0) {
        }
    }
}

// On the real clock the sleep ends at the very instant the tick count becomes `tick`.
void SleepUntil(uint32_t tick) {
    if (VirtualClock) {
        if (int32_t(tick - VirtualNow) > 0) VirtualNow = tick;
        return;
    }
    uint64_t start = RealStartMs(), now = MonotonicMs();
    int32_t left = int32_t(tick - uint32_t(now - start));
    if (left <= 0) return;
    uint64_t at = now + uint64_t(left);
    timespec t{time_t(at / 1000), long(at % 1000) * 1000000L};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

void UseVirtualClock(uint32_t start) {
    VirtualClock = true;
    VirtualNow = start;
}

void UseRealClock() { VirtualClock = false; }

bool VirtualClockInUse() { return VirtualClock; }

void AdvanceVirtualClock(uint32_t ms) {
    if (VirtualClock) VirtualNow += ms;
}
