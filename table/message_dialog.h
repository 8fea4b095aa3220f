// The game's message dialog, and the placement of every dialog on the main window.
#pragma once

struct Window;

extern char MessageText[256];  // text of the next message; lines separated by "\n"
extern char MessageTitle[64];  // caption of the next message

// Shows MessageText under MessageTitle with a single 了解 button, owned by `owner`, with
// ModalOpen set meanwhile; with `restorePointer`, the pointer goes back afterwards. Returns 1.
int ShowMessage(Window* owner, bool restorePointer);
// The size of a message text: its longest line in bytes (one half-width cell each, at least 1)
// and its number of lines (a text ending in "\n" has an empty last line).
void MeasureMessageText(const char* text, int* cells, int* lines);
// Centres the dialog on the main window, kept on the screen.
void PlaceDialog(Window* dialog);
// Puts two buttons side by side at the right of a dialog `clientWidth` wide, at `y`: the right
// one a character's width from the edge, the left one a character's width before it. Each
// keeps its size.
void PlaceButtonsAtRight(Window* dialog, int leftId, int rightId, int clientWidth, int y);
// Remembers where the pointer is and moves it onto the centre of the dialog's control 10.
void PointAtOk(Window* dialog);
// Puts the pointer back where the last PointAtOk found it.
void RestorePointer();
// Ends the dialog with 1 and puts the pointer back: how a game dialog closes on its answer.
void EndWithPointerBack(Window* dialog);
