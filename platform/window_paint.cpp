// Invalid areas, the paint and erase messages, canvases on window surfaces, and updating a
// window at once.
#include <algorithm>
#include <cstring>
#include "platform/canvas_pixels.h"
#include "platform/watch.h"
#include "platform/window_state.h"

// A canvas on a window whose surface could not be made draws on this and shows nothing.
static uint32_t NowherePixel;
static Bitmap Nowhere{1, 1, &NowherePixel, Rect{}};

static Point ClientOrigin(Window* w) { return Point{w->client.left - w->rect.left, w->client.top - w->rect.top}; }

// A canvas on the client area of w, clipped to `area` (client coordinates).
static Canvas* ClientCanvas(Window* w, const Rect& area) {
    Canvas* c = new Canvas;
    c->window = w;
    Point o = ClientOrigin(w);
    c->origin = o;
    if (w->surface) {
        c->target = w->surface;
        c->clip = OffsetRect(IntersectRects(area, ClientRect(w)), o.x, o.y);
    } else {
        c->target = &Nowhere;
        c->clip = Rect{};
    }
    return c;
}

// The screen part of a client-area rectangle that can be seen.
static Rect ScreenPart(Window* w, const Rect& clientArea) {
    return IntersectRects(OffsetRect(clientArea, w->client.left, w->client.top), VisibleScreenRect(w));
}

void InvalidateWin(Window* w, const Rect* clientArea, bool erase) {
    if (!LiveWin(w)) return;
    Rect c = ClientRect(w);
    Rect r = clientArea ? IntersectRects(*clientArea, c) : c;
    if (r.Empty()) return;
    w->invalid = UnionRects(w->invalid, r);
    if (erase) w->eraseNeeded = true;
    NotePaintBelow(w);
}

void ValidateWin(Window* w) {
    w->invalid = Rect{};
    w->eraseNeeded = false;
}

Canvas* BeginPaint(Window* w, PaintInfo* info) {
    if (!LiveWin(w)) {
        if (info) *info = PaintInfo{};
        return nullptr;
    }
    w->paints++;
    Rect area = w->invalid;
    bool erase = w->eraseNeeded;
    ValidateWin(w);
    Canvas* c = ClientCanvas(w, area);
    bool erased = false;
    if (erase && !c->clip.Empty()) erased = SendMsg(w, MsgEraseBackground, WParam(c), 0) != 0;
    if (info) {
        info->canvas = c;
        info->area = area;
        info->erase = erase && !erased;
    }
    return c;
}

void EndPaint(Window* w, PaintInfo* info) {
    if (!info) return;
    if (LiveWin(w)) MarkScreenDirty(ScreenPart(w, info->area));
    if (Watcher && Watcher->paintEnded && LiveWin(w)) Watcher->paintEnded(w);
    delete info->canvas;
    info->canvas = nullptr;
}

Canvas* WinCanvas(Window* w) {
    if (!LiveWin(w)) return nullptr;
    return ClientCanvas(w, ClientRect(w));
}

void ReleaseWinCanvas(Window* w, Canvas* c) {
    if (LiveWin(w)) MarkScreenDirty(ScreenPart(w, ClientRect(w)));
    if (Watcher && Watcher->paintEnded && LiveWin(w)) Watcher->paintEnded(w);
    delete c;
}

// Windows are painted parents first, the top-level windows from the top of the z-order down.
static Window* FindInvalid(Window* w) {
    if (!(w->style & StyleVisible) || w->minimised) return nullptr;
    if (!w->invalid.Empty()) return w;
    if (!w->paintBelow) return nullptr;
    for (Window* c : w->children)
        if (Window* f = FindInvalid(c)) return f;
    return nullptr;
}

Window* NextWindowToPaint() {
    for (auto it = TopLevels.rbegin(); it != TopLevels.rend(); ++it)
        if (!OwnerMinimised(*it))
            if (Window* f = FindInvalid(*it)) return f;
    return nullptr;
}

static void PaintFrames(Window* w) {
    if (!(w->style & StyleVisible) || w->minimised) return;
    if (w->frameDirty) PaintFrame(w);
    if (!w->paintBelow) return;
    for (Window* c : w->children) PaintFrames(c);
}

void PaintFramesNow() {
    for (Window* t : TopLevels)
        if (!OwnerMinimised(t)) PaintFrames(t);
}

void NotePaintBelow(Window* w) {
    for (Window* p = w->parent; p; p = p->parent) p->paintBelow = true;
}

// Whether w or a descendant shown inside it has a dirty frame or an invalid area. A look below
// w that finds nothing there clears its paintBelow.
static bool TreeNeedsPaint(Window* w) {
    if (w->frameDirty || !w->invalid.Empty()) return true;
    if (!w->paintBelow) return false;
    for (Window* c : w->children)
        if ((c->style & StyleVisible) && !c->minimised && TreeNeedsPaint(c)) return true;
    w->paintBelow = false;
    return false;
}

// Painting a frame or sending a paint message runs code that may show, hide, minimise or
// destroy windows; this counts them, so that a walk knows whether what it saw still holds.
static unsigned PaintsRun = 0;

// Whether child c of w is shown and has something to paint. w was found shown when PaintsRun
// was shownAt: while nothing has run since, c is shown when it is visible and not minimised.
static bool ChildNeedsPaint(Window* c, Window* w, unsigned shownAt) {
    if (!NeedsPaintHereOrBelow(c)) return false;
    if (!LiveWin(c) || c->parent != w || !(c->style & StyleVisible) || c->minimised) return false;
    return (PaintsRun == shownAt || IsWinShown(c)) && TreeNeedsPaint(c);
}

// Paints w, shown and with something to paint in its tree, then its children in order.
static void PaintShownTree(Window* w, unsigned shownAt) {
    if (w->frameDirty) {
        PaintsRun++;
        PaintFrame(w);
    }
    if (!w->invalid.Empty()) {
        int paints = w->paints;
        PaintsRun++;
        SendMsg(w, MsgPaint);
        if (!LiveWin(w)) return;
        if (w->paints == paints) ValidateWin(w);
    }
    // Nothing changes the list of children until one of them is painted, so the copy that
    // keeps the walk safe from such changes is made then, of the children still to come.
    for (size_t i = 0; i < w->children.size(); i++) {
        if (!ChildNeedsPaint(w->children[i], w, shownAt)) continue;
        std::vector<Window*> rest(w->children.begin() + long(i), w->children.end());
        for (Window* c : rest)
            if (ChildNeedsPaint(c, w, shownAt)) PaintShownTree(c, PaintsRun);
        return;
    }
}

void PaintTreeNow(Window* w) {
    if (!TreeNeedsPaint(w) || !IsWinShown(w)) return;
    PaintShownTree(w, PaintsRun);
}

void UpdateWin(Window* w) {
    if (!LiveWin(w)) return;
    PaintTreeNow(w);
    ComposeDirtyAreas();
}

void MarkFrameDirty(Window* w) {
    FrameInsets f = FrameOf(w);
    if (f.top > 0 || f.border > 0) {
        w->frameDirty = true;
        NotePaintBelow(w);
    }
}

static unsigned SurfacesMade = 0;

// The frame's part of w's surface, around the client rectangle `client` (surface coordinates).
static void FillFrame(Bitmap* b, const Rect& client, uint32_t pixel) {
    const size_t stride = size_t(b->width), all = stride * size_t(b->height);
    size_t from = 0;  // in runs, each from the end of one row of the client area to the start of the next
    for (int y = client.top; y < client.bottom; y++) {
        std::fill(b->pixels + from, b->pixels + size_t(y) * stride + size_t(client.left), pixel);
        from = size_t(y) * stride + size_t(client.right);
    }
    std::fill(b->pixels + from, b->pixels + all, pixel);
}

// The client rectangle on a surface of width × height; the frame's painting sets every other
// pixel of it.
static Rect ClientOnSurface(Window* w, int width, int height) {
    FrameInsets f = FrameOf(w);
    return Rect{f.left, f.top, width - f.right, height - f.bottom};
}

// Whether the frame, painted, sets every pixel of w's surface b around its client area.
static bool FramePaintedWhole(Window* w, const Bitmap* b) {
    FrameInsets f = FrameOf(w);
    return (f.top > 0 || f.border > 0) && b->width == w->rect.Width() && b->height == w->rect.Height() &&
        !ClientOnSurface(w, b->width, b->height).Empty();
}

// Nothing is written on a new surface: its client area is left unset (the window's erase
// usually sets it whole), and so is its frame, which is painted whole before it is composed.
// A window that is never shown then touches no memory for its surface.
Bitmap* CreateSurface(Window* w, int width, int height) {
    w->surfaceSerial = ++SurfacesMade;
    w->frameUnset = false;
    Bitmap* b = CreateUnsetBitmap(std::clamp(width, 1, MaxSurfaceSize), std::clamp(height, 1, MaxSurfaceSize));
    if (!b) return nullptr;
    if (ClassOf(w)->hollowBackground) {
        std::fill_n(b->pixels, size_t(b->width) * size_t(b->height), 0u);
        return b;
    }
    if (FramePaintedWhole(w, b)) {
        b->unset = ClientOnSurface(w, b->width, b->height);
        w->frameUnset = true;
    } else {
        b->unset = Rect{0, 0, b->width, b->height};
    }
    return b;
}

void SettleFrame(Window* w) {
    if (!w->frameUnset) return;
    w->frameUnset = false;
    if (Bitmap* b = w->surface) FillFrame(b, ClientOnSurface(w, b->width, b->height), 0xFF000000u);
}

unsigned WinSurfaceSerial(Window* w) { return LiveWin(w) ? w->surfaceSerial : 0; }

void ResizeSurface(Window* w, int width, int height, bool keepContent) {
    Bitmap* old = w->surface;
    bool oldFrameUnset = w->frameUnset;
    Bitmap* b = CreateSurface(w, width, height);
    if (b && old && keepContent) {
        Rect whole{0, 0, old->width, old->height};
        // A surface with nothing written on it is all black still at its new size: nothing to copy.
        if (old->unset == whole || (oldFrameUnset && old->unset == ClientOnSurface(w, old->width, old->height))) {
            DestroyBitmap(old);
            w->surface = b;
            return;
        }
        SettleBitmap(old);
        if (oldFrameUnset) FillFrame(old, ClientOnSurface(w, old->width, old->height), 0xFF000000u);
        // The new surface is black where the old one does not reach.
        w->surface = b;
        SettleFrame(w);
        int cw = std::min(b->width, old->width), ch = std::min(b->height, old->height);
        BeforeWriting(b, Rect{0, 0, cw, ch}, true);
        for (int y = 0; y < ch; y++)
            memcpy(b->pixels + size_t(y) * b->width, old->pixels + size_t(y) * old->width, size_t(cw) * 4);
    }
    DestroyBitmap(old);
    w->surface = b;
}
