// The places of the windows during a match: the table and the player area under it, and the
// game menu as it stands while a match is played.
#pragma once
#include "platform/geometry.h"

// Where the main window and the player area stand during a match: as wide as each other, the
// player area right under the table, both together centred on the screen.
struct MatchGeometry {
    Rect main;  // outer rectangles in screen coordinates
    Rect playerArea;
};
MatchGeometry ComputeMatchGeometry();

// Moves the windows to their match places, shows the player area with the player's name,
// greys ゲーム選択 and enables 得点表.
void PlaceMatchWindows();
