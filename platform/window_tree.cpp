// Creating and destroying windows, and the questions about the window tree.
#include <algorithm>
#include <cstring>
#include "platform/canvas.h"
#include "platform/menu_bar.h"
#include "platform/watch.h"
#include "platform/window_state.h"

// Hands out windows from a fixed table and links each into a tree: children in their parent's
// list, the rest in TopLevels, where an owner pointer ties one top-level window to another.
// CreateWin fills a slot and links the window before it sends the first message, so handlers
// already find it in place. DestroyWin takes down owned windows, then children, then the window
// itself, and resets the slot. Handlers run inside both and may destroy windows, so CreateWin
// tests its own window again before returning it.
Window WindowTable[MaxWindows];
std::vector<Window*> TopLevels;

int FindClassIndex(const char* name);

// Slots are handed out round the table, so a destroyed window's slot is not reused at once
// and IsWin on a stale pointer stays false for a long while.
static int NextSlot = 0;

// Leaves the slot unclaimed until the caller sets alive. After slot 1023 the search resumes at
// (1023 + 1) % 1024 = 0; null means all slots are alive.
static Window* TakeSlot() {
    for (int n = 0; n < MaxWindows; n++) {
        Window* w = &WindowTable[(NextSlot + n) % MaxWindows];
        if (!w->alive) {
            NextSlot = int(w - WindowTable + 1) % MaxWindows;
            return w;
        }
    }
    return nullptr;
}

bool IsWin(Window* w) { return LiveWin(w); }

bool IsChild(const Window* w) { return w->parent != nullptr; }

Window* TopLevelOf(Window* w) {
    while (w && w->parent) w = w->parent;
    return w;
}

bool IsAncestor(const Window* ancestor, const Window* w) {
    for (; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

// Owners hang on top-level windows only, so the walk starts at the outermost parent. The window's
// own minimised flag does not count.
bool OwnerMinimised(const Window* w) {
    for (const Window* o = TopLevelOf(const_cast<Window*>(w))->owner; o; o = o->owner)
        if (o->minimised) return true;
    return false;
}

// The program's main window is the first overlapped top-level window it made that still lives.
Window* FirstOverlappedWin() {
    Window* main = nullptr;
    // Slots are reused, so table position says nothing about age; createOrder decides.
    for (Window& w : WindowTable)
        if (w.alive && !w.destroying && !w.parent && (w.style & StyleOverlapped) &&
            (!main || w.createOrder < main->createOrder))
            main = &w;
    return main;
}

std::vector<Window*>& SiblingsOf(Window* w) { return w->parent ? w->parent->children : TopLevels; }

Window* CreateWin(const char* className, const char* text, unsigned style, int x, int y, int w, int h, Window* parent,
                  int id, LParam createParam) {
    int cls = FindClassIndex(className);
    if (cls < 0) return nullptr;
    if (parent && !IsWin(parent)) return nullptr;
    if ((style & StyleChild) && !parent) style &= ~StyleChild;
    Window* win = TakeSlot();
    if (!win) return nullptr;
    *win = Window{};
    static unsigned creations = 0;
    win->alive = true;
    win->createOrder = ++creations;
    win->classIndex = cls;
    win->text = text ? text : "";
    // Visibility is held back because ShowWin does nothing for a window that already has the flag.
    win->style = style & ~StyleVisible;
    win->id = id;
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (style & StyleChild) {
        win->parent = parent;
        win->rect = MakeRect(parent->client.left + x, parent->client.top + y, w, h);
    } else {
        // A child passed as parent yields its top-level window as owner; null yields no owner.
        win->owner = TopLevelOf(parent);
        win->rect = MakeRect(x, y, w, h);
    }
    const WindowClass* wc = ClassOf(win);
    if (!win->parent && wc->menu) AttachMenu(win, wc->menu);
    win->surface = CreateSurface(win, w, h);
    UpdateSubtreeRects(win, 0, 0);
    SiblingsOf(win).push_back(win);
    win->invalid = ClientRect(win);
    win->eraseNeeded = true;
    win->frameDirty = true;

    // The window is already linked and has a surface here, so a refusal goes through DestroyWin to
    // undo both.
    if (SendMsg(win, MsgCreate, 0, createParam) == -1) {
        win->createFailed = true;  // no MsgDestroy for a window that never came to be
        DestroyWin(win);
        return nullptr;
    }
    if (!IsWin(win)) return nullptr;
    Rect c = ClientRect(win);
    SendMsg(win, MsgSize, SizeRestored, PackLParam(c.right, c.bottom));
    Rect p = WinPlacement(win);
    FrameInsets f = FrameOf(win);
    SendMsg(win, MsgMove, 0, PackLParam(p.left + f.left, p.top + f.top));
    if (IsWin(win) && (style & StyleVisible)) ShowWin(win, true);
    return IsWin(win) ? win : nullptr;
}

// Destroys what w owns and contains, then w itself.
void DestroyWin(Window* w) {
    if (!IsWin(w) || w->destroying) return;
    w->destroying = true;
    // Marked while the window is still visible and linked, since a hidden one has no visible area
    // to mark.
    MarkWindowDirty(w);
    // The search starts afresh each time because the nested call erases from TopLevels and
    // invalidates iterators. Skipping windows already being destroyed lets the loop end.
    for (;;) {
        auto owned = std::find_if(TopLevels.begin(), TopLevels.end(),
                                  [w](Window* o) { return o->owner == w && !o->destroying; });
        if (owned == TopLevels.end()) break;
        DestroyWin(*owned);
    }
    for (;;) {
        auto child = std::find_if(w->children.rbegin(), w->children.rend(), [](Window* c) { return !c->destroying; });
        if (child == w->children.rend()) break;
        DestroyWin(*child);
    }
    StopTracking(w);
    ForgetWindow(w);
    if (!w->createFailed) SendMsg(w, MsgDestroy);
    ForgetWindow(w);  // in case its MsgDestroy gave it the focus again
    KillTimersOf(w);
    DropMessagesFor(w);
    if (!w->parent) DetachMenu(w);
    auto& sib = SiblingsOf(w);
    sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
    // Windows still owned here, such as one whose own destruction led to this call, must not keep
    // a pointer to a slot about to be reset.
    for (Window* o : TopLevels)
        if (o->owner == w) o->owner = nullptr;
    if (w->minimised) MarkTaskBarDirty();
    DestroyBitmap(w->surface);
    *w = Window{};
}

Window* WinParent(Window* w) { return IsWin(w) ? w->parent : nullptr; }
Window* WinOwner(Window* w) { return IsWin(w) ? w->owner : nullptr; }
int WinId(Window* w) { return IsWin(w) ? w->id : 0; }
unsigned WinStyle(Window* w) { return IsWin(w) ? w->style : 0; }
const char* WinClassName(Window* w) {
    const WindowClass* wc = IsWin(w) ? ClassOf(w) : nullptr;
    return wc ? wc->name : "";
}

// Looks at direct children only; among duplicate ids the lowest in z-order wins.
Window* ChildById(Window* parent, int id) {
    if (!IsWin(parent)) return nullptr;
    for (Window* c : parent->children)
        if (c->id == id && c->alive) return c;
    return nullptr;
}

// Lists topmost first and returns the full count, even past max: with 5 children and max 3 it
// writes three and returns 5. A null out just counts.
int ListChildren(Window* parent, Window** out, int max) {
    if (!IsWin(parent)) return 0;
    int n = 0;
    for (auto it = parent->children.rbegin(); it != parent->children.rend(); ++it) {
        if (!(*it)->alive) continue;
        if (out && n < max) out[n] = *it;
        n++;
    }
    return n;
}

void SetWinText(Window* w, const char* cp932) {
    if (!IsWin(w)) return;
    w->text = cp932 ? cp932 : "";
    // Counts every call, even one that sets the same text.
    w->textSerial++;
    MarkFrameDirty(w);
    if (w->minimised) MarkTaskBarDirty();
    if (Watcher && Watcher->textChanged) Watcher->textChanged(w, w->text.c_str());
}

// The pointer reaches into the window's own string, so it holds only until the text changes or the
// window is destroyed.
const char* WinText(Window* w) { return IsWin(w) ? w->text.c_str() : ""; }

void SetWinUserData(Window* w, LParam data) {
    if (IsWin(w)) w->userData = data;
}
LParam WinUserData(Window* w) { return IsWin(w) ? w->userData : 0; }
