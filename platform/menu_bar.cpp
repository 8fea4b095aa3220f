// Menu bars from data: the state of each window's menu, its geometry and the painting of the bar.
#include <cstdio>
#include "platform/window_state.h"
#include "platform/canvas.h"
#include "platform/control_look.h"
#include "platform/text_walk.h"
#include "platform/menu_state.h"
#include "platform/translate.h"

// Keeps a fixed table of menu states in which a null window marks a free slot. Attaching copies a
// template into a slot, and lookups by command id, translation, hit tests and painting then work
// on that copy, so check marks and greying belong to one window and the template stays as it was.
// Title positions are not stored but worked out from the texts in use at each call, so painting
// and hit tests agree as long as they pass the same bar.
static MenuState menus[MaxMenuWindows];

// A separator may have neither text nor id, so its flag is what keeps it from ending the table.
static bool EndsTable(const MenuItem& item) { return !item.text && item.id == 0 && !(item.flags & MenuItemSeparator); }

MenuState* MenuOf(Window* w) {
    // Free slots hold a null window, so a null argument would otherwise match one of them.
    if (!w) return nullptr;
    for (MenuState& m : menus)
        if (m.window == w) return &m;
    return nullptr;
}

void AttachMenu(Window* w, const MenuTemplate* tpl) {
    // A window that already has a menu keeps it, with its checks and greying.
    if (!w || !tpl || !tpl->bar || MenuOf(w)) return;
    MenuState* m = nullptr;
    for (MenuState& slot : menus)
        if (!slot.window) {
            m = &slot;
            break;
        }
    if (!m) {
        fprintf(stderr, "menu: more than %d windows with a menu bar; %s has none\n", MaxMenuWindows,
                tpl->name ? tpl->name : "?");
        return;
    }
    *m = MenuState{};
    m->window = w;
    for (const MenuItem* bar = tpl->bar; !EndsTable(*bar) && m->titleCount < MaxMenuTitles; ++bar) {
        MenuTitle& t = m->titles[m->titleCount++];
        t.source = bar->text ? bar->text : "";
        t.text = Tr(t.source);
        for (const MenuItem* item = bar->items; item && !EndsTable(*item) && t.itemCount < MaxMenuItems; ++item) {
            const char* source = item->text ? item->text : "";
            // Only the pointer to the source text is kept, so the template's strings must outlive
            // the menu.
            t.items[t.itemCount++] = MenuEntry{Tr(source), source, item->id, item->flags};
        }
    }
}

void RetranslateMenus() {
    for (MenuState& m : menus) {
        if (!m.window) continue;
        for (int t = 0; t < m.titleCount; ++t) {
            MenuTitle& title = m.titles[t];
            title.text = Tr(title.source);
            // Translates from the source, as the shown text may already be in another language;
            // ids and flags are untouched.
            for (int i = 0; i < title.itemCount; ++i) title.items[i].text = Tr(title.items[i].source);
        }
        // The bar is painted only with the whole frame: forget the frame shown, so that it is.
        m.window->frameShown = {};
        MarkFrameDirty(m.window);
    }
}

void DetachMenu(Window* w) {
    if (MenuState* m = MenuOf(w)) *m = MenuState{};
}

// An attached bar without titles counts as no menu bar.
bool HasMenuBar(Window* w) {
    MenuState* m = MenuOf(w);
    return m && m->titleCount > 0;
}

// The first match in bar order wins, so of two items with one id only the first is ever changed or
// read.
static MenuEntry* FindEntry(Window* w, int id) {
    MenuState* m = MenuOf(w);
    if (!m) return nullptr;
    for (int t = 0; t < m->titleCount; ++t)
        for (int i = 0; i < m->titles[t].itemCount; ++i) {
            MenuEntry& e = m->titles[t].items[i];
            if (e.id == id && !(e.flags & MenuItemSeparator)) return &e;
        }
    return nullptr;
}

// An open pop-up shows the change at once.
static void SetFlag(Window* w, int id, unsigned flag, bool on) {
    MenuEntry* e = FindEntry(w, id);
    if (!e) return;
    // Changes one bit and keeps the rest: greying a checked item turns 2 into 6, enabling it again
    // gives back 2.
    e->flags = on ? (e->flags | flag) : (e->flags & ~flag);
    if (OpenMenuView.menu && OpenMenuView.menu->window == w && OpenMenuView.popup)
        InvalidateWin(OpenMenuView.popup, nullptr, true);
}

void CheckMenuItem(Window* w, int id, bool checked) { SetFlag(w, id, MenuItemChecked, checked); }
void EnableMenuItem(Window* w, int id, bool enabled) { SetFlag(w, id, MenuItemGreyed, !enabled); }
bool IsMenuItemChecked(Window* w, int id) {
    MenuEntry* e = FindEntry(w, id);
    return e && (e->flags & MenuItemChecked);
}
// An id that isn't in the menu reads as not enabled.
bool IsMenuItemEnabled(Window* w, int id) {
    MenuEntry* e = FindEntry(w, id);
    return e && !(e->flags & MenuItemGreyed);
}
bool HasMenuItem(Window* w, int id) { return FindEntry(w, id) != nullptr; }

Rect MenuBarScreenRect(Window* w) {
    Point origin = ClientToScreen(w, Point{0, 0});
    int h = GetMetric(MetricMenuHeight);
    return Rect{origin.x, origin.y - h, origin.x + ClientRect(w).Width(), origin.y};
}

// Titles lie side by side, each its label plus two cells wide, after a margin of half a cell. With
// 8-pixel cells and a bar starting at 0, labels of 4 and 6 cells span 4 to 52 and 52 to 116. An
// index out of range gives an empty rectangle.
Rect MenuTitleRect(const MenuState* m, int title, const Rect& bar) {
    int cw = FontCharWidth();
    int x = bar.left + cw / 2;
    for (int i = 0; i < m->titleCount; ++i) {
        int width = (LabelCells(m->titles[i].text) + 2) * cw;
        if (i == title) return Rect{x, bar.top, x + width, bar.bottom};
        x += width;
    }
    return Rect{};
}

int MenuTitleAt(const MenuState* m, const Rect& bar, Point p) {
    for (int i = 0; i < m->titleCount; ++i)
        if (MenuTitleRect(m, i, bar).Contains(p)) return i;
    return -1;
}

int MenuTitleByMnemonic(const MenuState* m, int letter) {
    for (int i = 0; i < m->titleCount; ++i)
        if (LabelMnemonic(m->titles[i].text) == letter) return i;
    return -1;
}

void DrawMenuLabel(Canvas* c, const Rect& r, const char* text, bool enabled, bool highlighted) {
    unsigned flags = TextSingleLine | TextVCentre | TextMnemonic;
    if (highlighted) {
        SetTextBackground(c, ColourSelection, false);
        SetTextColour(c, enabled ? ColourSelectionText : ColourGreyText);
        DrawTextBox(c, r, text, flags);
        return;
    }
    DrawLabel(c, r, text, flags, enabled);
}

void PaintMenuBar(Window* w, Canvas* c, const Rect& bar) {
    // Filled before the lookup, so a window without a menu still gets a plain strip.
    FillRect(c, bar, ColourFace);
    MenuState* m = MenuOf(w);
    if (!m) return;
    int cw = FontCharWidth();
    for (int i = 0; i < m->titleCount; ++i) {
        Rect r = MenuTitleRect(m, i, bar);
        // Starting one cell in leaves one of the title's two spare cells on each side of the
        // label.
        DrawMenuLabel(c, Rect{r.left + cw, r.top, r.right, r.bottom}, m->titles[i].text, true, false);
    }
}
