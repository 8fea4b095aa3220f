// The size of the game's screen from the settings file.
#include "app/screen_setting.h"
#include <cstdio>
#include "app/app_state.h"
#include "app/paths.h"
#include "app/settings.h"
#include "platform/screen.h"
#include "platform/system.h"

static constexpr int MinWidth = 640, MinHeight = 480, MaxSide = 4096;

void ReadScreenSetting(ScreenOptions* options) {
    DeriveProgramPaths();
    OpenProfile(SettingsPath);
    char text[24];
    ReadProfileString(SettingsSection, "SCREEN", "", text, sizeof text, SettingsPath);
    int w = 0, h = 0;
    if (!ParseScreenSize(text, &w, &h)) return;
    if (w < MinWidth || h < MinHeight || w > MaxSide || h > MaxSide) return;
    options->width = w;
    options->height = h;
}
