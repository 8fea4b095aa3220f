// Inside the layer only: the menu bar of a window, called by the window code.
#pragma once
#include "platform/menu.h"

struct Canvas;
// Builds the window's menu state from its class's template (at creation) and frees it.
void AttachMenu(Window* w, const MenuTemplate* tpl);
void DetachMenu(Window* w);
bool HasMenuBar(Window* w);
// Paints the bar into `bar` (canvas coordinates).
void PaintMenuBar(Window* w, Canvas* c, const Rect& bar);
// A click on the bar at a screen point: opens the pop-up and tracks it (nested loop) until an
// item is chosen (MsgCommand posted to w) or the menu is closed. True when the point was on it.
bool MenuBarMouseDown(Window* w, Point screen);
// Alt, F10 and Alt+letter on a window with a menu bar; true when the key was taken.
bool MenuBarKey(Window* w, unsigned key, bool altHeld);
