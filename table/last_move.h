// The last move: the cards the latest play moved (the card played, the card turned from the
// stock and the cards they took) are marked wherever they lie, until the next play begins.
#pragma once

// Clears the marks of the play before and notes where every card lies.
void BeginLastMove();
// Marks every card that lies elsewhere than when BeginLastMove was called, and repaints them.
void EndLastMove();
// Clears the marks (a new month), repainting the cards that had them.
void ClearLastMove();
bool IsLastMoveCard(int card);
