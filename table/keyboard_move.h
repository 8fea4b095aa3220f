// Moving or sizing a window from the keyboard.
#pragma once

struct Window;

// Puts the pointer on the centre of the window and starts the system's keyboard move of it, or
// its keyboard sizing while Shift is held.
void StartKeyboardMove(Window* w);
