// The window procedures of the card windows and the player area.
#pragma once
#include "platform/window.h"

LResult TableCardProc(Window* w, unsigned msg, WParam wp, LParam lp);   // CardWClass
LResult PlayerAreaProc(Window* w, unsigned msg, WParam wp, LParam lp);  // PlayerWClass
LResult PlayerCardProc(Window* w, unsigned msg, WParam wp, LParam lp);  // PlayerCardWClass
LResult SeatCardProc(Window* w, unsigned msg, WParam wp, LParam lp);    // AiteCardWClass
