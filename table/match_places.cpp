// The places of the windows during a match.
#include "table/match_places.h"
#include <algorithm>
#include "state/app_state.h"
#include "state/settings.h"
#include "platform/menu.h"
#include "table/command_ids.h"
#include "table/table_view.h"
#include "platform/window.h"
#include "table/window_set.h"

// The table is three rows of cards high; the player area one card and two captions.
MatchGeometry ComputeMatchGeometry() {
    int areaHeight = 3 * BorderHeight + 2 * CaptionHeight + CardHeight;
    int width = std::max(8 * CardWidth, 17 * DoubleCharWidth);
    int x = (ScreenWidth - width) / 2;
    int mainHeight = 3 * (BorderHeight + CaptionHeight + CardHeight);
    int mainY = (ScreenHeight - 2 * BorderHeight - mainHeight - areaHeight) / 2;
    // The area goes just below the table unless it would pass the screen's bottom; then it is
    // raised and may overlap the table. With borders 1, captions 20, cards 80 and a screen 400
    // high, mainY is -14 and the area moves from 292 up to 277, while the table ends at 289.
    int areaY = std::min(mainY + 2 * BorderHeight + mainHeight + 1, ScreenHeight - areaHeight);
    return MatchGeometry{MakeRect(x, mainY, width, mainHeight), MakeRect(x, areaY, width, areaHeight)};
}

// The geometry is worked out afresh on each call, so a later call follows the current card, font
// and screen sizes.
void PlaceMatchWindows() {
    Window* main = MainWindow();
    MatchGeometry g = ComputeMatchGeometry();
    MoveWin(main, g.main.left, g.main.top, g.main.Width(), g.main.Height());
    RepaintMainWindow();
    MoveWin(PlayerArea, g.playerArea.left, g.playerArea.top, g.playerArea.Width(), g.playerArea.Height());
    SetWinText(PlayerArea, ShownPlayerName());
    ShowWin(PlayerArea, true);
    EnableMenuItem(main, CmdSelectGame, false);
    EnableMenuItem(main, CmdScoreTable, true);
    EnableMenuItem(main, CmdCaptures, true);
}
