// The size of the cards for a run and the screen they need.
#include "table/card_scale.h"
#include <algorithm>
#include "state/app_state.h"
#include "table/screen_metrics.h"
#include "state/command_line.h"
#include "state/settings.h"
#include "table/panel_geometry.h"
#include "table/match_places.h"

int CardScaleLimit = LargestCardScale;

static constexpr const char* CardScaleKey = "FUDAOOKISA";
static constexpr int LargestScreenSide = 4096;

int CardScaleSetting() {
    char text[4];
    ReadEarlySettingsKey(CardScaleKey, "10", text, sizeof text);
    int scale = int(ReadNumber(text));
    return scale > StandardCardScale && scale <= LargestCardScale ? scale : StandardCardScale;
}

void WriteCardScaleSetting(int scale) { WriteSettingsNumber(CardScaleKey, scale); }

int CardSizeChoiceOf(int scale) {
    int choice = 0;
    for (int i = 0; i < CardSizeChoiceCount; i++)
        if (CardSizeChoices[i] <= scale) choice = i;
    return choice;
}

void SettleCardScale() {
    if (!ScaledCards) CardScale = CardScaleSetting();
    if (CardScale > CardScaleLimit) CardScale = CardScaleLimit;
    ScaledCards = CardScale > StandardCardScale;
}

// The match layout on a screen of w × h: the table with its menu bar, the player area under it
// and the panels beside it, while a month is dealt (four panels) and while it is played (two).
static bool MatchLayoutApart(int w, int h) {
    ScreenWidth = w;
    ScreenHeight = h;
    MatchGeometry g = ComputeMatchGeometry();
    Rect screen{0, 0, w, h};
    for (int mode : {int(ModeDealing), int(ModePlaying)}) {
        PanelPlacement p;
        ComputePanelPlacement(mode, g.main, &p);
        Rect r[2 + PanelCount] = {g.main, g.playerArea};
        int n = 2;
        for (int k = 0; k < (mode == ModeDealing ? PanelCount : 2); k++)
            r[n++] = MakeRect(p.place[k].x, p.place[k].y, p.width, p.height);
        for (int i = 0; i < n; i++) {
            if (!(IntersectRects(r[i], screen) == r[i])) return false;
            for (int j = i + 1; j < n; j++)
                if (!IntersectRects(r[i], r[j]).Empty()) return false;
        }
    }
    return true;
}

// The layout is worked out with the metrics the windows will have; the card and screen sizes
// of the run are left as they were.
void GrowScreenForCards(int scale, int* width, int* height) {
    const int savedScale = CardScale, savedWidth = CardWidth, savedHeight = CardHeight;
    const int savedScreenWidth = ScreenWidth, savedScreenHeight = ScreenHeight;
    const bool savedScaled = ScaledCards;
    CardScale = scale;
    ScaledCards = scale > StandardCardScale;
    FixCardSize();
    ReadFrameMetrics();
    ReadFontMetrics();
    int w = std::min(*width, LargestScreenSide), h = std::min(*height, LargestScreenSide);
    while (w < LargestScreenSide && !MatchLayoutApart(w, LargestScreenSide)) w++;
    while (h < LargestScreenSide && !MatchLayoutApart(w, h)) h++;
    *width = w;
    *height = h;
    CardScale = savedScale;
    ScaledCards = savedScaled;
    CardWidth = savedWidth;
    CardHeight = savedHeight;
    ScreenWidth = savedScreenWidth;
    ScreenHeight = savedScreenHeight;
}
