// The menu bar hooks of the window code, doing nothing until the menu code replaces this file.
#include "platform/menu_bar.h"

void AttachMenu(Window*, const MenuTemplate*) {}
void DetachMenu(Window*) {}
bool HasMenuBar(Window*) { return false; }
void PaintMenuBar(Window*, Canvas*, const Rect&) {}
bool MenuBarMouseDown(Window*, Point) { return false; }
bool MenuBarKey(Window*, unsigned, bool) { return false; }
