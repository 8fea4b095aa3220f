// Inside the layer only: the menu bars of windows as the menu code keeps them, and the pop-up
// and title windows it shows while a menu is open.
#pragma once
#include "platform/menu.h"
#include "platform/menu_bar.h"

inline constexpr int MaxMenuWindows = 8;  // windows with a menu bar
inline constexpr int MaxMenuTitles = 8;   // pop-ups of one bar
inline constexpr int MaxMenuItems = 32;   // items of one pop-up

struct MenuEntry {
    const char* text = nullptr;    // as shown, in the language in use
    const char* source = nullptr;  // as the template gives it
    int id = 0;
    unsigned flags = 0;  // MenuItemSeparator, MenuItemChecked, MenuItemGreyed
};
struct MenuTitle {
    const char* text = nullptr;
    const char* source = nullptr;
    MenuEntry items[MaxMenuItems];
    int itemCount = 0;
};
struct MenuState {
    Window* window = nullptr;
    MenuTitle titles[MaxMenuTitles];
    int titleCount = 0;
};

MenuState* MenuOf(Window* w);

// Geometry, in screen coordinates: the bar above the client area and its titles.
Rect MenuBarScreenRect(Window* w);
Rect MenuTitleRect(const MenuState* m, int title, const Rect& bar);  // in the coordinates of `bar`
int MenuTitleAt(const MenuState* m, const Rect& bar, Point p);       // -1 when none
int MenuTitleByMnemonic(const MenuState* m, int letter);

// Pop-up geometry, in the pop-up's client coordinates.
int PopupItemHeight(const MenuEntry& e);
Point PopupSize(const MenuTitle& t);
int PopupItemAt(const MenuTitle& t, Point p);  // -1 on a separator or outside
Rect PopupItemRect(const MenuTitle& t, int index);
bool ItemCanBeChosen(const MenuEntry& e);

// The windows of an open menu: the pop-up of a title and the highlight over the title.
void RegisterMenuClasses();
extern const char* const MenuPopupClass;
extern const char* const MenuTitleClass;
// What the open menu shows; read by the painting of its windows.
struct MenuView {
    MenuState* menu = nullptr;
    int title = -1;
    int item = -1;  // highlighted pop-up item
    Window* popup = nullptr;
};
extern MenuView OpenMenuView;
// Draws a label with its mnemonic underlined (checked items with a mark, greyed items embossed).
void DrawMenuLabel(Canvas* c, const Rect& r, const char* text, bool enabled, bool highlighted);
