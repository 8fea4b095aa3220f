// The speed dialog SPEED: how fast the cards glide, 1 (slowest) … 50.
#pragma once

struct Window;

// Opens the dialog over the owner; the speed changes as the bar moves and is written to the
// settings file on 了解.
void SetSpeed(Window* owner);
// The speed after a scroll action of the bar (one step 1, a page 5, the thumb where it is
// dragged), kept within 1 … 50; other actions leave it.
int ScrolledSpeed(int speed, int action, int thumb);
