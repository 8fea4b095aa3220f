// The panels' records and how a window finds its panel.
#include "opponents/panel_state.h"

#include "state/app_state.h"
#include "characters/roster.h"
#include "rules/participation.h"
#include "table/window_set.h"

// Holds the per-panel records and resolves a window to a panel index, then that index to a roster
// character, with -1 for no match at either step.
PanelRecord Panels[PanelCount];

int PanelOfWindow(Window* w) {
    // An uncreated window's slot is null, so a null w would otherwise match it.
    if (!w) return -1;
    for (int k = 0; k < PanelCount; ++k)
        if (w == OpponentPanel[k] || w == SpeechBalloon[k] || w == PanelFace[k]) return k;
    return -1;
}

int PanelOpponent(int panel) {
    if (panel < 0 || panel >= PanelCount) return -1;
    // A seated id outside the roster falls through to the chosen list instead of giving -1.
    if (panel < 2 && GameMode >= ModeSeated) {
        int id = TableOpponent[panel + 1];
        if (id >= 0 && id < RosterSize) return id;
    }
    if (panel < ChosenCount && ChosenOpponent[panel] >= 0 && ChosenOpponent[panel] < RosterSize)
        return ChosenOpponent[panel];
    return -1;
}
