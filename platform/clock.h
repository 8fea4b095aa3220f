// The program's one clock: real time in the game, virtual time in tests and the script runner.
#pragma once
#include <cstdint>

// Milliseconds since some start; wraps like a 32-bit counter.
uint32_t TickCount();
// The system's own millisecond count (since the machine started), which differs from run to
// run; on the virtual clock the same as TickCount.
uint32_t SystemTickCount();
// Real clock: sleeps. Virtual clock: advances the clock at once.
void SleepMs(uint32_t ms);
// Sleeps until TickCount() reaches `tick` (at once when it has passed): a series of deadlines
// keeps its pace however long the work between them takes, as long as it fits.
void SleepUntil(uint32_t tick);

// Switches to the virtual clock (starting at `start`); used by the headless screen.
void UseVirtualClock(uint32_t start = 0);
bool VirtualClockInUse();
// Back to real time; the screen on an OS window runs on it.
void UseRealClock();
// Moves the virtual clock forward; does nothing on the real clock.
void AdvanceVirtualClock(uint32_t ms);
