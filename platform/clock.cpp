// The program's one clock: real milliseconds, or a virtual clock that only moves when told.
#include "platform/clock.h"
#include <chrono>
#include <thread>

static bool VirtualClock = false;
static uint32_t VirtualNow = 0;

static uint32_t RealTicks() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return uint32_t(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

uint32_t TickCount() { return VirtualClock ? VirtualNow : RealTicks(); }

void SleepMs(uint32_t ms) {
    if (VirtualClock)
        VirtualNow += ms;
    else if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseVirtualClock(uint32_t start) {
    VirtualClock = true;
    VirtualNow = start;
}

bool VirtualClockInUse() { return VirtualClock; }

void AdvanceVirtualClock(uint32_t ms) {
    if (VirtualClock) VirtualNow += ms;
}
