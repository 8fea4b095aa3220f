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
static constexpr int TableWidth = 1024, TableHeight = 768;  // the screen the game asks for by itself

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
// is cut to the display's usable area (though never below what the standard cards need), then
// grown to what the cards need. So on a 1024 × 768 display whose window manager takes a title
// bar and a panel, the whole screen with its strip stays in sight.
void FitScreenToDisplay(int displayWidth, int displayHeight, int* width, int* height) {
    int leastWidth = MinWidth, leastHeight = MinHeight;
    GrowScreenForCards(StandardCardScale, &leastWidth, &leastHeight);
    int roomWidth = std::max(displayWidth, leastWidth), roomHeight = std::max(displayHeight, leastHeight);
    for (CardScaleLimit = LargestCardScale; CardScaleLimit > StandardCardScale; CardScaleLimit--) {
        int w = std::min(TableWidth, roomWidth), h = std::min(TableHeight, roomHeight);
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
