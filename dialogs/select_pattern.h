// The player-area colour dialog SELPAT.
#pragma once

struct Window;

// Opens the dialog over the owner to edit the colour ColourTarget names; AreaColours are
// written to the settings file when it closes, by 取消 too (with the colour as it was).
void SelectPattern(Window* owner);
