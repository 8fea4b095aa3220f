// The capture window TORIFUDA (取り札): each player's captured cards spread out by class, with
// the combinations held and those one card short.
#pragma once

// Opens it modal over the main window while a month is on the table; does nothing otherwise.
void ShowCaptures();
// Whether there are piles to show: a month is dealt and not yet cleared.
bool CapturesToShow();
// The key V, and a click on the player area or an opponent panel, open the capture window
// unless a dialog is open already. Returns whether the key was V.
bool CaptureKey(unsigned key);
void CaptureClick();
