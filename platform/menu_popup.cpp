// The windows of an open menu: the pop-up with its items, and the highlight over its title.
#include <algorithm>
#include "platform/control_look.h"
#include "platform/text_walk.h"
#include "platform/menu_state.h"

// Measures, hit-tests and paints the two windows of an open menu, the pop-up and the lit title.
// Both window procedures handle only painting themselves and read the shared OpenMenuView to learn
// which title and item to show. Row positions come from the same running sum of item heights for
// painting and for hit testing, so a point finds the row drawn there.
const char* const MenuPopupClass = "HfMenuPopup";
const char* const MenuTitleClass = "HfMenuTitle";
// While its menu is null the paint functions draw no labels. SetFlag reads it too, to repaint an
// open pop-up after a change.
MenuView OpenMenuView;

static const int PopupBorder = 3;

static int MarkColumn() { return 2 * FontCharWidth(); }

int PopupItemHeight(const MenuEntry& e) { return (e.flags & MenuItemSeparator) ? 8 : FontLineHeight() + 4; }

// With 8-pixel cells and 16-pixel lines, labels of 6 and 10 cells around a separator give a height
// of 6 + 20 + 8 + 20 = 54 and a width of 6 + 16 + 12 * 8 = 118.
Point PopupSize(const MenuTitle& t) {
    int cells = 0, height = 0;
    for (int i = 0; i < t.itemCount; ++i) {
        cells = std::max(cells, LabelCells(t.items[i].text));
        height += PopupItemHeight(t.items[i]);
    }
    int cw = FontCharWidth();
    return Point{2 * PopupBorder + MarkColumn() + (cells + 2) * cw, 2 * PopupBorder + height};
}

// Rows differ in height, so the top is summed from the rows before it. The index must name an
// existing item, because that item's own height is read as well.
static Rect ItemRect(const MenuTitle& t, int index, int width) {
    int y = PopupBorder;
    for (int i = 0; i < index; ++i) y += PopupItemHeight(t.items[i]);
    return Rect{PopupBorder, y, width - PopupBorder, y + PopupItemHeight(t.items[index])};
}

Rect PopupItemRect(const MenuTitle& t, int index) { return ItemRect(t, index, PopupSize(t).x); }

// Separators and the border give -1, but a greyed item gives its index; ItemCanBeChosen is what
// tells those apart.
int PopupItemAt(const MenuTitle& t, Point p) {
    int width = PopupSize(t).x;
    for (int i = 0; i < t.itemCount; ++i)
        if (ItemRect(t, i, width).Contains(p)) return (t.items[i].flags & MenuItemSeparator) ? -1 : i;
    return -1;
}

bool ItemCanBeChosen(const MenuEntry& e) { return !(e.flags & (MenuItemSeparator | MenuItemGreyed)); }

static void PaintPopup(Window* w) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    Rect r = ClientRect(w);
    FillRect(c, r, ColourFace);
    DrawRaisedEdge(c, r);
    const MenuView& v = OpenMenuView;
    if (v.menu && v.title >= 0 && v.title < v.menu->titleCount) {
        const MenuTitle& t = v.menu->titles[v.title];
        for (int i = 0; i < t.itemCount; ++i) {
            const MenuEntry& e = t.items[i];
            Rect row = ItemRect(t, i, r.Width());
            if (e.flags & MenuItemSeparator) {
                DrawEtchedHLine(c, row.left + 1, row.right - 1, (row.top + row.bottom) / 2 - 1);
                continue;
            }
            // The highlight doesn't depend on the item being enabled, so a greyed row can be lit
            // and then keeps its grey text.
            bool lit = i == v.item, enabled = !(e.flags & MenuItemGreyed);
            if (lit) FillRect(c, row, ColourSelection);
            if (e.flags & MenuItemChecked)
                DrawCheckMark(c, row.left + (MarkColumn() - 9) / 2, (row.top + row.bottom - 9) / 2,
                              lit           ? ColourSelectionText
                                  : enabled ? ColourText
                                            : ColourGreyText);
            DrawMenuLabel(c, Rect{row.left + MarkColumn(), row.top, row.right, row.bottom}, e.text, enabled, lit);
        }
    }
    EndPaint(w, &info);
}

static void PaintTitle(Window* w) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    Rect r = ClientRect(w);
    FillRect(c, r, ColourSelection);
    const MenuView& v = OpenMenuView;
    // The label starts one cell in, the same offset PaintMenuBar uses within a title's rectangle.
    if (v.menu && v.title >= 0 && v.title < v.menu->titleCount)
        DrawMenuLabel(c, Rect{FontCharWidth(), 0, r.right, r.bottom}, v.menu->titles[v.title].text, true, true);
    EndPaint(w, &info);
}

static LResult PopupProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg != MsgPaint) return DefaultWindowProc(w, msg, wp, lp);
    PaintPopup(w);
    return 0;
}

static LResult TitleProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg != MsgPaint) return DefaultWindowProc(w, msg, wp, lp);
    PaintTitle(w);
    return 0;
}

// Later calls return at once. One WindowClass serves both registrations, so the pop-up and the
// title share the background set first.
void RegisterMenuClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    WindowClass wc;
    wc.background = ColourFace;
    wc.name = MenuPopupClass;
    wc.proc = PopupProc;
    RegisterWindowClass(wc);
    wc.name = MenuTitleClass;
    wc.proc = TitleProc;
    RegisterWindowClass(wc);
}
