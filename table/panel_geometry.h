// Where the opponent panels stand beside the main window and where a balloon goes in a panel.
#pragma once
#include "platform/geometry.h"

enum : int { PanelCount = 4 };

// The panels' size and their default places on the screen for a stage of the game: while a
// month is dealt all chosen opponents sit in two rows beside the table; once the two players of
// the month are known, panels 0 and 1 stand at its upper corners, taller.
struct PanelPlacement {
    int width = 0;
    int height = 0;
    Point place[PanelCount];
};
// False for the stages that place no panel (the title screen, the match's end).
bool ComputePanelPlacement(int gameMode, const Rect& mainWindow, PanelPlacement* p);
// The panel width: room for a balloon of twelve double-byte characters, or five cards.
int PanelWidth();

// The balloon for a text of `length` bytes in a panel whose client area is width × height:
// fourteen characters wide, a line per twelve bytes and one more, right above the face; in a
// panel too low for that, at the top, left of the face. A text that wraps into more lines than
// that (words that break at their blanks, a mark that may not begin a line) takes `lines` and
// one more.
Rect BalloonPlacement(int panelWidth, int panelHeight, int length, int lines = 0);
// Where a balloon of width × height draws its text: 3 pixels in, 6 short of its right and bottom.
inline Rect BalloonTextBox(int width, int height) { return Rect{3, 3, width - 6, height - 6}; }
