// The start of a match.
#pragma once

// Moves the windows to their match places, shows the player area with the player's name,
// greys ゲーム選択 and enables 得点表, and clears the match state.
void BeginMatch();
