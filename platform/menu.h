// Menu bars from data: pop-ups with items, separators, check marks, greyed items and mnemonics.
#pragma once
#include "platform/window.h"

enum : unsigned {
    MenuItemPlain = 0,
    MenuItemSeparator = 1,
    MenuItemChecked = 2,
    MenuItemGreyed = 4,
};
// One item: a command (id) or, in the bar, a pop-up (items). '&' in the text marks the mnemonic
// letter. A table ends with an item whose text and id are both 0 (and is not a separator).
struct MenuItem {
    const char* text = nullptr;
    int id = 0;
    unsigned flags = 0;
    const MenuItem* items = nullptr;  // pop-up contents, for bar entries
};
struct MenuTemplate {
    const char* name = nullptr;
    const MenuItem* bar = nullptr;
};

// The state of a window's menu, found by command id anywhere in the bar's pop-ups.
void CheckMenuItem(Window* w, int id, bool checked);
void EnableMenuItem(Window* w, int id, bool enabled);  // disabled items are greyed
bool IsMenuItemChecked(Window* w, int id);
bool IsMenuItemEnabled(Window* w, int id);
// Every menu bar takes its texts anew in the language in use (after UseCatalogue).
void RetranslateMenus();
// True when the id is an item of the window's menu.
bool HasMenuItem(Window* w, int id);
