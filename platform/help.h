// The help viewer: the contents of the program's plain-text help file in a window of its own.
#pragma once
#include <string>

struct Window;

// Shows the CP932 text of the file at `path`, word-wrapped, in a modal viewer owned by `owner`
// with the caption "花札：ヘルプ"; it closes with its 閉じる button, Enter or Esc. The text scrolls
// with Up, Down, PageUp, PageDown, Home and End and with clicks on the bar at its right. When
// the file cannot be read a warning says so and false is returned; nothing else is affected.
bool ShowHelpContents(Window* owner, const char* path);

// The viewer as it is now, for tests and the script runner: the first line shown, the number of
// lines the text was broken into, and how many fit at once (all 0 while no viewer is open).
struct HelpViewState {
    int firstLine = 0;
    int lineCount = 0;
    int linesShown = 0;
};
HelpViewState HelpView();
// The text of line `line` (counted from the top of the text, not of the view) as the viewer
// broke it, in CP932; empty for a line it does not hold and while no viewer is open.
std::string HelpViewLine(int line);
