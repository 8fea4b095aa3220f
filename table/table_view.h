// What the game flow does to the table's windows besides glides and layouts: hiding and
// parking card windows, captions, focus, repaints, and the main window during the match end.
#pragma once
#include "platform/geometry.h"

// Every table card window moved to its card's record position without repainting, and hidden.
void ParkTableCards();
void HideTableCard(int card);
// Shows the card's table window at (x, y), on top.
void ShowTableCardAt(int card, int x, int y);
void HidePlayerCards();
void HideSeatCards(int computer);
// Sets the main window's caption to WindowTitle.
void ShowWindowTitle();
void SetPlayerAreaTitle(const char* text);
void ShowPlayerArea(bool show);
void FocusPlayerArea();
void RepaintMainWindow();
// Posts a double-click to the first hand card window: the month the human sits out then runs
// from the message loop, after the set-up has returned.
void PostSitOutClick();
Rect MainWindowRect();
// Moves and sizes the main window (screen coordinates).
void MoveMainWindow(const Rect& r);
// The game menu while no match runs: game selection enabled, score table greyed.
void SetMenuForIdle();
// A Yes/No question with the information icon; true for Yes.
bool AskYesNo(const char* text, const char* caption);
// No hand card is selected from the keyboard.
void ClearHandSelection();
// Puts the main window and the player area back where the player left them.
void RestoreWindowPositions();
// The client size of the player area.
void PlayerAreaClientSize(int* width, int* height);
