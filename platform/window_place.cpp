// Where windows are: frames and client areas, moving and sizing, coordinate mapping.
#include <algorithm>
#include <climits>
#include "platform/menu_bar.h"
#include "platform/window_state.h"

// A sizing border, a dialog frame, or a thin border. A window with a caption has at least a
// dialog frame, as thick as a sizing border, so that the client areas of a captioned window and
// of a sizable one sit exactly CaptionHeight + BorderHeight apart when the first has a menu bar:
// cards gliding from one into the other line up.
FrameInsets FrameOf(Window* w) {
    FrameInsets f;
    unsigned s = w->style;
    if (s & StyleSizingBorder) f.border = GetMetric(MetricSizingBorderWidth);
    else if (s & (StyleDialogFrame | StyleCaption)) f.border = GetMetric(MetricDialogFrameWidth);
    else if (s & StyleBorder) f.border = GetMetric(MetricBorderWidth);
    if (s & StyleCaption) f.caption = GetMetric(MetricCaptionHeight);
    if (!w->parent && HasMenuBar(w)) f.menu = GetMetric(MetricMenuHeight);
    f.left = f.right = f.bottom = f.border;
    f.top = f.border + f.caption + f.menu;
    return f;
}

void UpdateSubtreeRects(Window* w, int dx, int dy) {
    if (dx || dy) w->rect = OffsetRect(w->rect, dx, dy);
    // A child without frame or children of its own (a card): its client area is its rectangle.
    if (w->parent && w->children.empty() &&
        !(w->style & (StyleSizingBorder | StyleDialogFrame | StyleCaption | StyleBorder))) {
        w->client = w->rect;
        w->client.right = std::max(w->client.right, w->client.left);
        w->client.bottom = std::max(w->client.bottom, w->client.top);
        return;
    }
    FrameInsets f = FrameOf(w);
    Rect old = w->client;
    w->client = Rect{w->rect.left + f.left, w->rect.top + f.top, w->rect.right - f.right, w->rect.bottom - f.bottom};
    w->client.right = std::max(w->client.right, w->client.left);
    w->client.bottom = std::max(w->client.bottom, w->client.top);
    int cdx = w->client.left - old.left, cdy = w->client.top - old.top;
    for (Window* c : w->children) UpdateSubtreeRects(c, cdx, cdy);
}

// Where w may show on the screen: the part of the plane inside all its ancestors' client
// areas, or nothing when w or one of them is hidden. One walk up does both.
static Rect ShownClip(Window* w) {
    Rect clip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    Window* top = w;
    for (;; top = top->parent) {
        if (!(top->style & StyleVisible) || top->minimised) return Rect{};
        if (!top->parent) break;
        clip = IntersectRects(clip, top->parent->client);
    }
    return OwnerMinimised(top) ? Rect{} : clip;
}

Rect VisibleScreenRect(Window* w) {
    if (!LiveWin(w)) return Rect{};
    Rect clip = ShownClip(w);
    if (clip.Empty()) return Rect{};
    return w->parent ? IntersectRects(w->rect, clip) : w->rect;
}

Rect WinRect(Window* w) { return LiveWin(w) ? w->rect : Rect{}; }

Rect ClientRect(Window* w) {
    if (!LiveWin(w)) return Rect{};
    return Rect{0, 0, w->client.Width(), w->client.Height()};
}

Point ClientToScreen(Window* w, Point p) {
    if (!LiveWin(w)) return p;
    return Point{p.x + w->client.left, p.y + w->client.top};
}

Point ScreenToClient(Window* w, Point p) {
    if (!LiveWin(w)) return p;
    return Point{p.x - w->client.left, p.y - w->client.top};
}

Rect WinPlacement(Window* w) {
    if (!LiveWin(w)) return Rect{};
    if (!w->parent) return w->rect;
    return OffsetRect(w->rect, -w->parent->client.left, -w->parent->client.top);
}

// Moves and sizes w, now at `place` (its WinPlacement), to (x, y, width, height).
static void MoveWinFrom(Window* w, const Rect& place, int x, int y, int width, int height, bool repaint) {
    Rect now = MakeRect(x, y, width, height);
    if (now == place) {
        if (repaint) InvalidateWin(w, nullptr, true);
        return;
    }
    bool moved = now.left != place.left || now.top != place.top;
    bool sized = now.Width() != place.Width() || now.Height() != place.Height();
    // Nothing runs between the two marks that could show or hide a window: w shows through the
    // same clip where it was and where it goes.
    const Rect clip = ShownClip(w);
    MarkScreenDirty(IntersectRects(w->rect, clip));
    Rect oldClient = sized ? ClientRect(w) : Rect{};
    UpdateSubtreeRects(w, x - place.left, y - place.top);
    if (sized) {
        w->rect.right = w->rect.left + width;
        w->rect.bottom = w->rect.top + height;
        UpdateSubtreeRects(w, 0, 0);
        const WindowClass* wc = ClassOf(w);
        bool redraw = (wc->style & ClassRedrawOnSize) || wc->hollowBackground;
        ResizeSurface(w, width, height, !redraw);
        Rect c = ClientRect(w);
        w->invalid = IntersectRects(w->invalid, c);
        if (redraw) {
            InvalidateWin(w, nullptr, true);
        } else {  // only what was not there before needs painting
            if (c.right > oldClient.right) {
                Rect r{oldClient.right, 0, c.right, c.bottom};
                InvalidateWin(w, &r, true);
            }
            if (c.bottom > oldClient.bottom) {
                Rect r{0, oldClient.bottom, c.right, c.bottom};
                InvalidateWin(w, &r, true);
            }
        }
        MarkFrameDirty(w);
    }
    MarkScreenDirty(IntersectRects(w->rect, clip));
    if (repaint) InvalidateWin(w, nullptr, true);
    if (moved) {
        Point c = w->parent ? ScreenToClient(w->parent, Point{w->client.left, w->client.top})
                            : Point{w->client.left, w->client.top};
        SendMsg(w, MsgMove, 0, PackLParam(c.x, c.y));
    }
    if (sized && LiveWin(w)) {
        Rect c = ClientRect(w);
        SendMsg(w, MsgSize, w->minimised ? SizeMinimised : SizeRestored, PackLParam(c.right, c.bottom));
    }
}

void MoveWin(Window* w, int x, int y, int width, int height, bool repaint) {
    if (!LiveWin(w)) return;
    MoveWinFrom(w, WinPlacement(w), x, y, std::max(width, 0), std::max(height, 0), repaint);
}

void SetWinPos(Window* w, int x, int y) {
    if (!LiveWin(w)) return;
    Rect place = WinPlacement(w);
    MoveWinFrom(w, place, x, y, place.Width(), place.Height(), false);
}
