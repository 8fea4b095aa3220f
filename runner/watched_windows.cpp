// The windows whose captions the transcript follows.
#include "runner/watched_windows.h"

#include "state/app_state.h"
#include "table/window_set.h"

// Matches the handle against the main window, player area and opponent panels in turn; null is
// refused first, since it could equal an unset global.
const char* WatchedWindowName(Window* w) {
    static const char* const panels[OpponentPanelCount] = {"panel0", "panel1", "panel2", "panel3"};
    if (!w) return nullptr;
    if (w == MainWindow()) return "main";
    if (w == PlayerArea) return "player";
    for (int i = 0; i < OpponentPanelCount; ++i)
        if (w == OpponentPanel[i]) return panels[i];
    return nullptr;
}
