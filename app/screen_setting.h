// The size of the game's screen from the settings file (key SCREEN, "1280x960").
#pragma once

struct ScreenOptions;

// Sets the screen size from the settings file when it holds a usable one; the environment
// variable HANAFUDA_SCREEN still wins over it.
void ReadScreenSetting(ScreenOptions* options);
// The screen on the display, for ScreenOptions::fitToDisplay, once the command line and the
// settings have given the card size (SettleCardScale): the cards are made no larger than the
// display holds, the size asked for no larger than the display, then grown as the cards need.
void FitScreenToDisplay(int displayWidth, int displayHeight, int* width, int* height);
