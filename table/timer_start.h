// Starting a window timer, with the player asked to retry when no timer can be had.
#pragma once
#include <cstdint>

struct Window;

// Starts timer `id` of `w`. When the layer has no timer left, a warning offers Retry and
// Cancel: Retry tries again, Cancel closes the main window (which ends the program) and
// returns false.
bool StartTimerOrAsk(Window* w, unsigned id, uint32_t ms);
