// The list box control: one column of names, filled from a directory listing or one by one,
// a single selection by click and arrow keys, and a scroll strip when the names do not fit.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "platform/control_look.h"
#include "platform/control_state.h"
#include "platform/dialog_state.h"
#include "platform/text_walk.h"
#include "platform/system.h"

namespace {

const int Edge = 2;         // the sunken border
const int StripWidth = 16;  // the scroll strip on the right

struct ListState {
    std::vector<std::string> items;
    // An index into items, or -1 while nothing is selected.
    int selection = -1;
    int top = 0;  // first item shown
};

ListState* StateOf(Window* w) { return ControlStateOf<ListState>(w); }
void Repaint(Window* w) { InvalidateWin(w, nullptr, true); }

// Never below 1, since VisibleRows and Click divide by it.
int RowHeight() { return std::max(1, FontLineHeight()); }
// Counts whole rows only, and at least one: a client height of 100 with 16-pixel rows gives 96 /
// 16 = 6.
int VisibleRows(Window* w) { return std::max(1, (ClientRect(w).Height() - 2 * Edge) / RowHeight()); }
// Paint and Click both ask this, so the strip reacts to clicks exactly when it is drawn.
bool HasStrip(Window* w, const ListState* s) { return int(s->items.size()) > VisibleRows(w); }

void ClampTop(Window* w, ListState* s) {
    // The last page stays full: 20 items in 6 rows allow a top of at most 14, and a list that fits
    // is held at 0.
    int most = std::max(0, int(s->items.size()) - VisibleRows(w));
    s->top = std::clamp(s->top, 0, most);
}

void ShowSelection(Window* w, ListState* s) {
    if (s->selection < 0) return;
    int rows = VisibleRows(w);
    // Scrolls no further than needed. With 6 rows and top at 0, selecting item 8 sets top to 3,
    // which makes it the bottom row.
    if (s->selection < s->top) s->top = s->selection;
    if (s->selection >= s->top + rows) s->top = s->selection - rows + 1;
    ClampTop(w, s);
}

// The user picked an item: the parent hears of a change.
void Select(Window* w, ListState* s, int index) {
    // An empty list has to leave here, because the clamp below would get an upper bound of -1,
    // under its lower bound.
    if (s->items.empty()) return;
    // Callers may pass an index beyond either end; it stops at the first or last item, and the
    // parent is not notified if that one was already selected.
    index = std::clamp(index, 0, int(s->items.size()) - 1);
    bool changed = index != s->selection;
    s->selection = index;
    ShowSelection(w, s);
    Repaint(w);
    if (changed) NotifyParent(w, NotifyListSelChange);
}

void PaintStrip(Canvas* c, const Rect& strip, const ListState* s, int rows) {
    Rect up{strip.left, strip.top, strip.right, strip.top + StripWidth};
    Rect down{strip.left, strip.bottom - StripWidth, strip.right, strip.bottom};
    FillRect(c, strip, ColourFace);
    DrawRaisedEdge(c, up);
    DrawArrow(c, up, ArrowUp, ColourDark);
    DrawRaisedEdge(c, down);
    DrawArrow(c, down, ArrowDown, ColourDark);
    int track = down.top - up.bottom, count = int(s->items.size());
    // A track this short has no room to move the smallest thumb, and a list that fits has nothing
    // to scroll.
    if (track <= 8 || count <= rows) return;
    // The thumb's height is to the track as the visible rows are to the items, and its place
    // follows top. With a 64-pixel track, 6 rows and 20 items it is 19 high; at the largest top,
    // 14, it starts 45 down and so ends exactly at the track's end.
    int thumbH = std::max(8, track * rows / count);
    int thumbTop = up.bottom + (track - thumbH) * s->top / std::max(1, count - rows);
    Rect thumb{strip.left, thumbTop, strip.right, thumbTop + thumbH};
    FillRect(c, thumb, ColourFace);
    DrawRaisedEdge(c, thumb);
}

void Paint(Window* w, ListState* s) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    Rect r = ClientRect(w);
    FillRect(c, r, IsWinEnabled(w) ? ColourField : ColourFace);
    // Adding items or resizing the window does not adjust top, so it is brought into range before
    // rows are drawn from it.
    ClampTop(w, s);
    int rows = VisibleRows(w), lh = RowHeight();
    int right = r.right - Edge - (HasStrip(w, s) ? StripWidth : 0);
    for (int i = 0; i < rows && s->top + i < int(s->items.size()); ++i) {
        int index = s->top + i;
        Rect row{Edge, Edge + i * lh, right, Edge + (i + 1) * lh};
        bool selected = index == s->selection;
        if (selected) FillRect(c, row, ColourSelection);
        SetTextBackground(c, ColourField, false);
        SetTextColour(c, selected ? ColourSelectionText : ColourText);
        DrawTextBox(c, Rect{row.left + 2, row.top, row.right, row.bottom}, s->items[size_t(index)].c_str(),
                    TextSingleLine | TextVCentre);
        if (selected && FocusWin() == w) DrawFocusRect(c, row);
    }
    if (HasStrip(w, s)) PaintStrip(c, Rect{right, Edge, r.right - Edge, r.bottom - Edge}, s, rows);
    DrawSunkenEdge(c, r);
    EndPaint(w, &info);
}

void Click(Window* w, ListState* s, Point p) {
    SetFocusWin(w);
    Rect r = ClientRect(w);
    int rows = VisibleRows(w);
    if (HasStrip(w, s) && p.x >= r.right - Edge - StripWidth) {
        // The strip's end buttons move by one row. Between them, a click moves a full page, up or
        // down by which half of the field it is in, wherever the thumb stands. The selection does
        // not change.
        int step = p.y < Edge + StripWidth ? -1 : p.y >= r.bottom - Edge - StripWidth ? 1 : 0;
        if (step == 0) step = p.y < r.Height() / 2 ? -rows : rows;
        s->top += step;
        ClampTop(w, s);
        Repaint(w);
        return;
    }
    // With 16-pixel rows and top at 3, y = 40 gives 3 + 38 / 16 = 5. The test on Edge is needed
    // because division rounds towards zero, so a click on the upper border would otherwise count
    // as the first row.
    int index = s->top + (p.y - Edge) / RowHeight();
    if (p.y >= Edge && index < int(s->items.size())) Select(w, s, index);
}

void FillFromDirectory(ListState* s, const char* path) {
    if (!path) return;
    std::string full = path;
    size_t slash = full.find_last_of('/');
    std::string directory = slash == std::string::npos ? "." : full.substr(0, slash == 0 ? 1 : slash);
    std::string pattern = slash == std::string::npos ? full : full.substr(slash + 1);
    // Names are added after those already listed; ListResetContent has to come first for a fresh
    // list.
    for (const std::string& name : ListDirectory(directory.c_str(), pattern.c_str())) s->items.push_back(name);
}

// Has to name the same keys as PressKey, since ListBoxProc answers ControlWantsKey from it.
bool ListKey(WParam key) {
    return key == KeyUp || key == KeyDown || key == KeyHome || key == KeyEnd || key == KeyPageUp || key == KeyPageDown;
}

void PressKey(Window* w, ListState* s, WParam key) {
    int rows = VisibleRows(w), last = int(s->items.size()) - 1;
    int at = s->selection;
    switch (key) {
    // Select clamps the results, so no case checks the ends. With nothing selected `at` is -1,
    // from which Down reaches item 0 by itself, while Up is sent there explicitly.
    case KeyUp: Select(w, s, at < 0 ? 0 : at - 1); break;
    case KeyDown: Select(w, s, at + 1); break;
    case KeyHome: Select(w, s, 0); break;
    case KeyEnd: Select(w, s, last); break;
    // A page moves by one row less than is visible, so that a row carries over: with 6 rows, item
    // 10 goes to 5 or 15.
    case KeyPageUp: Select(w, s, at - rows + 1); break;
    case KeyPageDown: Select(w, s, at < 0 ? rows - 1 : at + rows - 1); break;
    default: break;
    }
}

}  // namespace

LResult ListBoxProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (KeepControlState<ListState>(w, msg)) return 0;
    ListState* s = StateOf(w);
    if (!s) return DefaultWindowProc(w, msg, wp, lp);
    switch (msg) {
    case MsgPaint: Paint(w, s); return 0;
    case MsgLButtonDown:
    case MsgLButtonDoubleClick: Click(w, s, Point{LowHalf(lp), HighHalf(lp)}); return 0;
    case MsgKeyDown: PressKey(w, s, wp); return 0;
    case MsgSetFocus:
        NoteControlFocus(w);
        Repaint(w);
        return 0;
    // Paint draws the focus rectangle only while the list has the focus, so losing it needs a
    // repaint.
    case MsgKillFocus: Repaint(w); return 0;
    case ListFillDirectory:
        FillFromDirectory(s, reinterpret_cast<const char*>(lp));
        Repaint(w);
        // The index of the last item, or -1 when the list is still empty.
        return LResult(s->items.size()) - 1;
    case ListAddString:
        s->items.push_back(lp ? reinterpret_cast<const char*>(lp) : "");
        Repaint(w);
        return LResult(s->items.size()) - 1;
    case ListResetContent:
        s->items.clear();
        s->selection = -1;
        s->top = 0;
        Repaint(w);
        return 0;
    case ListGetSelection: return s->selection;
    case ListSetSelection:
        // An index past the end clears the selection, and -1 stays -1. This does not go through
        // Select, so the parent is not notified of a change made by the program.
        s->selection = int(wp) < int(s->items.size()) ? int(wp) : -1;
        ShowSelection(w, s);
        Repaint(w);
        return 0;
    case ListGetText: {
        if (wp >= s->items.size()) return -1;
        const std::string& item = s->items[wp];
        // Long names are cut at a character boundary. The caller's buffer needs room for the
        // returned length plus the closing zero; with a null lp nothing is copied and just the
        // length comes back.
        int n = SnapToCharStart(item, ListTextMax);
        if (lp) {
            memcpy(reinterpret_cast<char*>(lp), item.c_str(), size_t(n));
            reinterpret_cast<char*>(lp)[n] = 0;
        }
        return n;
    }
    case ListGetCount: return LResult(s->items.size());
    case ControlWantsKey: return ListKey(wp) ? 1 : 0;
    default: return DefaultWindowProc(w, msg, wp, lp);
    }
}
