// What the benchmarks on the display share: one connection to the display for the whole run,
// the decision to run them at all, and the yardstick of a minimal window.
#pragma once

// Runs the benchmarks; `registerOnDisplay` adds the ones that need a display, and is called
// only when a display can be opened. Without one they are left out with a message.
int RunBenchmarks(int argc, char** argv, void (*registerOnDisplay)());

// The yardstick for start-up: the milliseconds a minimal program takes to open an OS window
// of width × height pixels, fill it with one colour and put it on the display.
double MinimalWindowMs(int width, int height);
