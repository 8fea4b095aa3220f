// Moving and sizing windows the way the user does it: dragging the caption or the sizing
// border, pressing the caption boxes, and the keyboard move and size of the system commands
// (arrow keys 8 pixels at a time, Enter keeps the new place, Esc puts the window back).
#include <algorithm>
#include "platform/window_state.h"

constexpr int KeyStep = 8;
constexpr int MinClientWidth = 48;  // a window is not sized narrower than its frame and this
constexpr int KeepOnScreen = 16;    // this much of a moved window's caption stays on the screen

enum : int { EdgeLeft = 1, EdgeRight = 2, EdgeTop = 4, EdgeBottom = 8 };
enum TrackMode { TrackNone, TrackMouseMove, TrackMouseSize, TrackBox, TrackKeyMove, TrackKeySize };

static struct {
    TrackMode mode = TrackNone;
    Window* w = nullptr;
    HitPart part = HitNowhere;
    int edges = 0;
    Point start;      // pointer position where the tracking began
    Rect startPlace;  // the window's placement then
    Rect place;       // the placement asked for so far
} Track;

bool TrackingActive() { return Track.mode != TrackNone && IsWin(Track.w); }

static int EdgesOf(HitPart part) {
    switch (part) {
    case HitLeft: return EdgeLeft;
    case HitRight: return EdgeRight;
    case HitTop: return EdgeTop;
    case HitBottom: return EdgeBottom;
    case HitTopLeft: return EdgeTop | EdgeLeft;
    case HitTopRight: return EdgeTop | EdgeRight;
    case HitBottomLeft: return EdgeBottom | EdgeLeft;
    case HitBottomRight: return EdgeBottom | EdgeRight;
    default: return 0;
    }
}

// Moves the edges or the whole placement by (dx, dy), keeping a minimum size and, for top-level
// windows, a piece of the caption on the screen.
static Rect Shifted(const Rect& from, int edges, int dx, int dy) {
    Window* w = Track.w;
    FrameInsets f = FrameOf(w);
    int minW = f.left + f.right + MinClientWidth, minH = f.top + f.bottom;
    Rect r = from;
    if (edges == 0) {
        r = OffsetRect(r, dx, dy);
        if (!w->parent) {
            Rect work = WorkArea();
            int x = std::clamp(r.left, KeepOnScreen - r.Width(), work.right - KeepOnScreen);
            int y = std::clamp(r.top, 0, std::max(0, work.bottom - f.top));
            r = OffsetRect(r, x - r.left, y - r.top);
        }
        return r;
    }
    if (edges & EdgeLeft) r.left = std::min(r.left + dx, r.right - minW);
    if (edges & EdgeRight) r.right = std::max(r.right + dx, r.left + minW);
    if (edges & EdgeTop) r.top = std::min(r.top + dy, r.bottom - minH);
    if (edges & EdgeBottom) r.bottom = std::max(r.bottom + dy, r.top + minH);
    return r;
}

static void Place(const Rect& r) {
    Track.place = r;
    MoveWin(Track.w, r.left, r.top, r.Width(), r.Height(), false);
}

static void EndTracking() {
    Window* w = Track.w;
    bool box = Track.mode == TrackBox;
    Track.mode = TrackNone;
    Track.w = nullptr;
    if (box && IsWin(w)) {
        w->pressedBox = 0;
        MarkFrameDirty(w);
    }
}

void StartMouseTracking(Window* w, HitPart part, Point p) {
    TrackMode mode = TrackNone;
    if (part == HitCaption && (w->style & StyleCaption)) mode = TrackMouseMove;
    if (EdgesOf(part) && (w->style & StyleSizingBorder)) mode = TrackMouseSize;
    if (part == HitMinimiseBox || part == HitCloseBox) mode = TrackBox;
    if (mode == TrackNone || w->minimised) return;
    Track.mode = mode;
    Track.w = w;
    Track.part = part;
    Track.edges = EdgesOf(part);
    Track.start = p;
    Track.startPlace = Track.place = WinPlacement(w);
    if (mode == TrackBox) {
        w->pressedBox = part;
        MarkFrameDirty(w);
    }
}

void StartKeyboardTracking(Window* w, bool size) {
    if (!IsWin(w) || w->minimised || !IsWinShown(w)) return;
    if (size && !(w->style & StyleSizingBorder)) return;
    EndTracking();
    Track.mode = size ? TrackKeySize : TrackKeyMove;
    Track.w = w;
    Track.edges = 0;
    Track.start = PointerNow;
    Track.startPlace = Track.place = WinPlacement(w);
}

void StopTracking(Window* w) {
    if (Track.w == w) EndTracking();
}

bool TrackMouse(const InputEvent& e) {
    if (!TrackingActive()) {
        Track.mode = TrackNone;
        return false;
    }
    bool up = e.kind == InputEvent::MouseButton && !e.down;
    bool down = e.kind == InputEvent::MouseButton && e.down;
    int dx = e.p.x - Track.start.x, dy = e.p.y - Track.start.y;
    switch (Track.mode) {
    case TrackMouseMove:
    case TrackMouseSize:
        if (e.kind == InputEvent::MouseMove) Place(Shifted(Track.startPlace, Track.edges, dx, dy));
        if (up) EndTracking();
        return true;
    case TrackBox: {
        Window* w = Track.w;
        HitPart part = Track.part;
        bool inside = CaptionBoxRect(w, part).Contains(e.p);
        if (w->pressedBox != (inside ? part : 0)) {
            w->pressedBox = inside ? part : 0;
            MarkFrameDirty(w);
        }
        if (up) {
            EndTracking();
            if (inside) PostMsg(w, MsgSysCommand, part == HitCloseBox ? SysClose : SysMinimise);
        }
        return true;
    }
    case TrackKeyMove:
    case TrackKeySize:
        if (down) EndTracking();  // a click keeps the new place
        return true;
    default: return false;
    }
}

bool TrackKey(const InputEvent& e) {
    if (!TrackingActive()) {
        Track.mode = TrackNone;
        return false;
    }
    if (e.kind != InputEvent::KeyDown) return true;
    if (e.key == KeyEscape) {
        Place(Track.startPlace);
        EndTracking();
        return true;
    }
    if (Track.mode != TrackKeyMove && Track.mode != TrackKeySize) return true;  // the mouse is dragging
    if (e.key == KeyEnter) {
        EndTracking();
        return true;
    }
    int dx = 0, dy = 0;
    switch (e.key) {
    case KeyLeft: dx = -KeyStep; break;
    case KeyRight: dx = KeyStep; break;
    case KeyUp: dy = -KeyStep; break;
    case KeyDown: dy = KeyStep; break;
    default: return true;
    }
    if (Track.mode == TrackKeyMove) {
        Place(Shifted(Track.place, 0, dx, dy));
        return true;
    }
    // Sizing: the first arrow of each direction picks the edge that moves.
    if (dx && !(Track.edges & (EdgeLeft | EdgeRight))) {
        Track.edges |= dx < 0 ? EdgeLeft : EdgeRight;
        return true;
    }
    if (dy && !(Track.edges & (EdgeTop | EdgeBottom))) {
        Track.edges |= dy < 0 ? EdgeTop : EdgeBottom;
        return true;
    }
    Place(Shifted(Track.place, Track.edges & (dx ? EdgeLeft | EdgeRight : EdgeTop | EdgeBottom), dx, dy));
    return true;
}
