// The size of the game's screen from the settings file.
#include "app/screen_setting.h"
#include <algorithm>
#include <cstdio>
#include "state/app_state.h"
#include "table/card_scale.h"
#include "state/paths.h"
#include "state/settings.h"
#include "platform/screen.h"

static constexpr int MinWidth = 640, MinHeight = 480, MaxSide = 4096;
static constexpr int TableWidth = 1024, TableHeight = 768;  // the screen is never smaller by itself

void ReadScreenSetting(ScreenOptions* options) {
    DeriveProgramPaths();
    char text[24];
    ReadEarlySettingsKey("SCREEN", "", text, sizeof text);
    int w = 0, h = 0;
    if (!ParseScreenSize(text, &w, &h)) return;
    if (w < MinWidth || h < MinHeight || w > MaxSide || h > MaxSide) return;
    options->width = w;
    options->height = h;
}

// The cards are made no larger than the display holds beside the table; a screen asked for
// is cut to the display (though never below 1024 × 768), then grown to what the cards need.
void FitScreenToDisplay(int displayWidth, int displayHeight, int* width, int* height) {
    int roomWidth = std::max(displayWidth, TableWidth), roomHeight = std::max(displayHeight, TableHeight);
    for (CardScaleLimit = LargestCardScale; CardScaleLimit > StandardCardScale; CardScaleLimit--) {
        int w = TableWidth, h = TableHeight;
        GrowScreenForCards(CardScaleLimit, &w, &h);
        if (w <= roomWidth && h <= roomHeight) break;
    }
    if (ScaledCards && CardScale > CardScaleLimit)
        std::fprintf(stderr,
                     "hanafuda: cards of %d tenths do not fit a display of %d x %d beside the table; using %d tenths\n",
                     CardScale, displayWidth, displayHeight, CardScaleLimit);
    SettleCardScale();
    *width = std::min(*width, roomWidth);
    *height = std::min(*height, roomHeight);
    GrowScreenForCards(CardScale, width, height);
}
