// An open menu: the nested loop that follows the mouse and the keys until an item is chosen
// (its command is posted to the window) or the menu is closed.
#include <algorithm>
#include "platform/menu_state.h"
#include "platform/text_walk.h"

namespace {

// The menu's own windows are disabled so that showing them leaves the activation and the focus
// where they are; the mouse is captured by the window of the menu bar instead.
const unsigned MenuWindowStyle = StylePopup | StyleVisible | StyleDisabled;

// Alt closes the menu on its way down; its release must not open the menu again.
bool ignoreAltRelease = false;

// The state of one run of Track, kept on its stack and passed to the handlers. A handler ends the
// loop by setting done, and Track then takes the windows down. The selected title, the highlighted
// item and the pop-up window are in OpenMenuView instead, where painting reads them.
struct Tracker {
    MenuState* menu = nullptr;
    Window* window = nullptr;
    Window* highlight = nullptr;  // over the selected title
    // Also true when the title has no items or its window could not be created, so it is not the
    // same as OpenMenuView.popup being set.
    bool popupOpen = false;
    bool done = false;
    bool chosen = false;
    // Has a meaning once chosen is set; the separate flag lets an item with id 0 be chosen too.
    int command = 0;
};

// OpenMenuView.title must be a valid index here; it is -1 until the first SelectTitle in Track.
const MenuTitle& CurrentTitle(const Tracker& t) { return t.menu->titles[OpenMenuView.title]; }

void SelectTitle(Tracker& t, int title) {
    Rect r = MenuTitleRect(t.menu, title, MenuBarScreenRect(t.window));
    OpenMenuView.title = title;
    // One highlight window serves the whole run: the first selection creates it and later ones
    // move it.
    if (!t.highlight)
        t.highlight = CreateWin(MenuTitleClass, "", MenuWindowStyle, r.left, r.top, r.Width(), r.Height(), t.window, 0);
    else MoveWin(t.highlight, r.left, r.top, r.Width(), r.Height(), true);
    if (t.highlight) BringToTop(t.highlight);
}

void SetItem(Tracker&, int item) {
    // Mouse moves within one item end here and cause no repaint.
    if (OpenMenuView.item == item) return;
    OpenMenuView.item = item;
    if (OpenMenuView.popup) InvalidateWin(OpenMenuView.popup, nullptr, true);
}

// The next item after `from` that is not a separator, going round; -1 when there is none.
int NextItem(const MenuTitle& mt, int from, int step) {
    for (int k = 1; k <= mt.itemCount; ++k) {
        // The second modulus is for negative sums: with 5 items, from 0 and step -1, -1 % 5 is -1,
        // and adding 5 gives 4. The last k comes back to `from` itself, so a lone item is its own
        // neighbour.
        int i = ((from + step * k) % mt.itemCount + mt.itemCount) % mt.itemCount;
        if (!(mt.items[i].flags & MenuItemSeparator)) return i;
    }
    return -1;
}

// Leaves the title selected and may be called with nothing open, as OpenPopup does to start
// afresh.
void ClosePopup(Tracker& t) {
    if (OpenMenuView.popup && IsWin(OpenMenuView.popup)) DestroyWin(OpenMenuView.popup);
    OpenMenuView.popup = nullptr;
    OpenMenuView.item = -1;
    t.popupOpen = false;
}

// Opens the pop-up under the selected title, kept on the screen.
void OpenPopup(Tracker& t, bool selectFirst) {
    ClosePopup(t);
    // Set before the empty check, so that under an empty title Left, Right and the mouse still
    // open the neighbour's pop-up.
    t.popupOpen = true;
    const MenuTitle& mt = CurrentTitle(t);
    if (mt.itemCount == 0) return;
    Point size = PopupSize(mt);
    Rect bar = MenuBarScreenRect(t.window);
    Rect title = MenuTitleRect(t.menu, OpenMenuView.title, bar);
    int sw = GetMetric(MetricScreenWidth), sh = GetMetric(MetricScreenHeight);
    // On a screen 1024 wide, a pop-up of 200 under a title at 900 moves left to 824. One wider
    // than the screen starts at 0.
    int x = std::max(0, std::min(title.left, sw - size.x));
    // With no room below the bar the pop-up goes above the title, but not past the top of the
    // screen.
    int y = bar.bottom + size.y > sh ? std::max(0, title.top - size.y) : bar.bottom;
    // The item is set before the window exists, so its first painting already shows the highlight.
    // Starting from -1, NextItem tries item 0 first.
    OpenMenuView.item = selectFirst ? NextItem(mt, -1, 1) : -1;
    OpenMenuView.popup = CreateWin(MenuPopupClass, "", MenuWindowStyle, x, y, size.x, size.y, t.window, 0);
    if (OpenMenuView.popup) BringToTop(OpenMenuView.popup);
}

// Records the choice without acting on it; Track posts the command once the menu is down.
void Choose(Tracker& t, int item) {
    const MenuEntry& e = CurrentTitle(t).items[item];
    if (!ItemCanBeChosen(e)) return;  // greyed items do nothing
    t.chosen = true;
    t.command = e.id;
    t.done = true;
}

bool OnPopup(Point p) { return OpenMenuView.popup && WinRect(OpenMenuView.popup).Contains(p); }

void MouseMove(Tracker& t, Point p) {
    Rect bar = MenuBarScreenRect(t.window);
    if (bar.Contains(p)) {
        int k = MenuTitleAt(t.menu, bar, p);
        // Sliding along the bar changes the title while a pop-up is open; otherwise it takes a
        // click or a key.
        if (k >= 0 && k != OpenMenuView.title && t.popupOpen) {
            SelectTitle(t, k);
            OpenPopup(t, false);
        }
        return;
    }
    if (OnPopup(p)) SetItem(t, PopupItemAt(CurrentTitle(t), ScreenToClient(OpenMenuView.popup, p)));
    else if (OpenMenuView.popup) SetItem(t, -1);
}

void MouseDown(Tracker& t, Point p) {
    Rect bar = MenuBarScreenRect(t.window);
    if (bar.Contains(p)) {
        int k = MenuTitleAt(t.menu, bar, p);
        // A press on the bar beside the titles, or on the title already open, closes the menu.
        if (k < 0 || (k == OpenMenuView.title && t.popupOpen)) {
            t.done = true;
            return;
        }
        SelectTitle(t, k);
        OpenPopup(t, false);
        return;
    }
    if (!OnPopup(p)) t.done = true;  // a click anywhere else closes the menu
}

// Items are chosen on release, so both a click and a drag from the title work. A release outside
// the pop-up is ignored, which keeps the menu open after the click that opened it.
void MouseUp(Tracker& t, Point p) {
    if (!OnPopup(p)) return;
    int item = PopupItemAt(CurrentTitle(t), ScreenToClient(OpenMenuView.popup, p));
    if (item >= 0) Choose(t, item);
}

void PressKey(Tracker& t, unsigned key) {
    int n = t.menu->titleCount;
    const MenuTitle& mt = CurrentTitle(t);
    switch (key) {
    case KeyLeft:
    case KeyRight: {
        // Remembered first because ClosePopup clears it.
        bool wasOpen = t.popupOpen;
        ClosePopup(t);
        // Left adds n - 1 rather than subtracting 1, to stay out of negative numbers: with 4
        // titles, from 0 it gives 3 % 4 = 3.
        SelectTitle(t, (OpenMenuView.title + (key == KeyRight ? 1 : n - 1)) % n);
        if (wasOpen) OpenPopup(t, true);
        return;
    }
    case KeyDown:
    case KeyUp:
        // With nothing highlighted, Up starts from itemCount and so lands on the last item, while
        // Down starts from -1 and lands on the first.
        if (!t.popupOpen) OpenPopup(t, true);
        else if (mt.itemCount)
            SetItem(t,
                    NextItem(mt, OpenMenuView.item < 0 && key == KeyUp ? mt.itemCount : OpenMenuView.item,
                             key == KeyDown ? 1 : -1));
        return;
    case KeyEnter:
        if (!t.popupOpen) OpenPopup(t, true);
        else if (OpenMenuView.item >= 0) Choose(t, OpenMenuView.item);
        return;
    case KeyEscape:
        // The first Esc closes the pop-up and leaves the title selected; the next one leaves the
        // menu.
        if (t.popupOpen) ClosePopup(t);
        else t.done = true;
        return;
    case KeyAlt:
        ignoreAltRelease = true;
        t.done = true;
        return;
    case KeyF10: t.done = true; return;
    default: break;
    }
    if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return;
    if (!t.popupOpen) {
        int k = MenuTitleByMnemonic(t.menu, int(key));
        if (k < 0) return;
        SelectTitle(t, k);
        OpenPopup(t, true);
        return;
    }
    for (int i = 0; i < mt.itemCount; ++i)
        if (!(mt.items[i].flags & MenuItemSeparator) && LabelMnemonic(mt.items[i].text) == int(key)) {
            // The first item with the letter wins. A greyed one is highlighted, but Choose refuses
            // it and the menu stays open.
            SetItem(t, i);
            Choose(t, i);
            return;
        }
}

// Mouse messages carry client coordinates of their window, while the menu code compares screen
// coordinates.
Point MessagePoint(const Msg& m) {
    Point p{LowHalf(m.lp), HighHalf(m.lp)};
    return m.window ? ClientToScreen(m.window, p) : m.pointer;
}

void Track(MenuState* menu, int title, bool openPopup, bool selectFirst) {
    RegisterMenuClasses();
    Tracker t;
    t.menu = menu;
    t.window = menu->window;
    Window* focus = FocusWin();
    OpenMenuView = MenuView{};
    // A menu set here also marks one as open: MenuBarMouseDown and MenuBarKey start no second loop
    // until it is cleared.
    OpenMenuView.menu = menu;
    SelectTitle(t, title);
    if (openPopup) OpenPopup(t, selectFirst);
    SetCaptureWin(t.window);
    Msg m;
    while (!t.done) {
        if (!GetMsg(&m)) {
            // This loop has taken the quit message, so it is posted again for the loop outside.
            PostQuit(int(m.wp));
            break;
        }
        // A dispatched message may have destroyed the window; its geometry must not be asked for
        // after that.
        if (!IsWin(t.window)) break;
        switch (m.message) {
        case MsgMouseMove: MouseMove(t, MessagePoint(m)); break;
        case MsgLButtonDown:
        case MsgLButtonDoubleClick: MouseDown(t, MessagePoint(m)); break;
        case MsgLButtonUp: MouseUp(t, MessagePoint(m)); break;
        case MsgKeyDown: PressKey(t, unsigned(m.wp)); break;
        // Dropped, so that typing in the menu does not reach the window with the focus.
        case MsgKeyUp:
        case MsgChar:
        case MsgTextComposition: break;
        case MsgCaptureLost:
            if (m.window == t.window) t.done = true;
            break;
        default: TranslateMsg(m); DispatchMsg(m);
        }
    }
    // Must come before OpenMenuView is reset, which would lose the pop-up's pointer.
    ClosePopup(t);
    if (CaptureWin() == t.window) ReleaseCaptureWin();
    if (t.highlight && IsWin(t.highlight)) DestroyWin(t.highlight);
    OpenMenuView = MenuView{};
    if (focus && IsWin(focus) && FocusWin() != focus) SetFocusWin(focus);
    // Posted last, so the command is handled with the menu gone and the focus restored.
    if (t.chosen && IsWin(t.window)) PostMsg(t.window, MsgCommand, PackCommand(t.command, 0), 0);
}

}  // namespace

// True means the click was on the bar and is used up, even if no menu opened.
bool MenuBarMouseDown(Window* w, Point screen) {
    MenuState* m = MenuOf(w);
    if (!m || m->titleCount == 0) return false;
    Rect bar = MenuBarScreenRect(w);
    if (!bar.Contains(screen)) return false;
    int title = MenuTitleAt(m, bar, screen);
    if (title >= 0 && !OpenMenuView.menu && IsWinEnabled(w)) Track(m, title, true, false);
    return true;
}

bool MenuBarKey(Window* w, unsigned key, bool altHeld) {
    MenuState* m = MenuOf(w);
    if (!m || m->titleCount == 0 || OpenMenuView.menu || !IsWinEnabled(w)) return false;
    bool ignore = ignoreAltRelease;
    // The flag is good for one key: whichever key gets this far clears it, and only Alt is
    // swallowed by it.
    ignoreAltRelease = false;
    if (key == KeyAlt && ignore) return true;
    if (key == KeyAlt || key == KeyF10) {
        // Alt and F10 select the first title without opening its pop-up.
        Track(m, 0, false, false);
        return true;
    }
    if (!altHeld) return false;
    int title = MenuTitleByMnemonic(m, int(key));
    if (title < 0) return false;
    Track(m, title, true, true);
    return true;
}
