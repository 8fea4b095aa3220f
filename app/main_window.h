// The main window: the card table with the menu. Its procedure dispatches to the handlers
// below, each in a file of its own.
#pragma once
#include "platform/window.h"

LResult MainWindowProc(Window* w, unsigned msg, WParam wp, LParam lp);

// Creation: the pictures, the metrics, the settings and the random seed; the sound item.
void CreateMainWindowState(Window* w);
// Destruction: the pictures released, the settings of the exit written, the loop told to end.
void DestroyMainWindowState(Window* w);
void PaintMainWindow(Window* w);
void EraseMainWindow(Window* w, Canvas* c);
void MainWindowMoved(Window* w);
void MainWindowSized(Window* w, unsigned sizeType);
void MainWindowKey(Window* w, unsigned key);
// A menu command; false for ids the window does not handle.
bool MainWindowCommand(Window* w, int id);
// The title screen goes before the first choice is shown.
void LeaveTitleScreen(Window* main);
// Repainting: invalidated with erase and updated at once.
void RepaintWindow(Window* w);
