// The size of the game's screen from the settings file (key SCREEN, "1280x960").
#pragma once

struct ScreenOptions;

// Sets the screen size from the settings file when it holds a usable one; the environment
// variable HANAFUDA_SCREEN still wins over it.
void ReadScreenSetting(ScreenOptions* options);
