// The cue that the game waits for the human's card: the player area holds the keyboard, so its
// caption is the active one, and a yellow band runs round the inside of the area.
#pragma once

// Shows the cue (focusing the player area) or takes it away, repainting the area when it changes.
void ShowTurnCue(bool on);
// Whether the cue is shown: the game waits for the human's card.
bool TurnCueShown();
// Draws the band round the inside of a client area `width` × `height` when the cue is shown.
struct Canvas;
void DrawTurnCue(Canvas* c, int width, int height);
// After a dialog has closed during the wait, the keyboard goes back to the player area.
void RestoreTurnFocus();
