// The horizontal scroll bar control: end buttons, track and thumb, by mouse and keys. It tells
// its parent what the user did (MsgHScroll); the parent sets the new position itself.
#include <algorithm>
#include "platform/control_look.h"
#include "platform/control_state.h"
#include "platform/dialog_state.h"

namespace {

// Turns presses, drags, timer ticks and keys into MsgHScroll actions sent through Tell; pos itself
// changes only when ScrollSetRange or ScrollSetPos arrives. ScrollBarProc hands each message to a
// handler, and painting and hit testing both start from Measure, so what is drawn and what is hit
// agree. A mouse gesture lasts from MouseDown to MouseUp and is recorded in held: arrows and page
// areas repeat on a timer, while the thumb follows MouseMove.
const unsigned RepeatTimer = 1;
const uint32_t RepeatDelay = 400, RepeatRate = 80;  // milliseconds

enum Part { PartNone, PartLeftArrow, PartRightArrow, PartPageLeft, PartPageRight, PartThumb };

struct ScrollState {
    int min = 0, max = 100, pos = 0;
    Part held = PartNone;
    // Goes false when the pointer slides off the held part; the part then looks released and stops
    // repeating, but stays held.
    bool pointerOnHeld = false;
    int dragOffset = 0;  // from the thumb's left edge to the pointer
    int dragLeft = 0;    // where the dragged thumb is drawn
    int trackPos = 0;    // the position the dragged thumb stands for
    bool repeating = false;
};

struct Geometry {
    Rect left, right, track, thumb;
};

ScrollState* StateOf(Window* w) { return ControlStateOf<ScrollState>(w); }
void Repaint(Window* w) { InvalidateWin(w, nullptr, true); }

// Scales pos to the pixels the thumb can travel, rounding down. With a track from 16 to 184 and a
// thumb 16 wide, room is 152, so pos 25 of 0 to 100 gives 16 + 38 = 54. An empty range or a track
// without room puts the thumb at the left, which also avoids dividing by zero.
int ThumbLeftFor(const Geometry& g, const ScrollState* s, int pos) {
    int room = g.track.Width() - g.thumb.Width();
    if (s->max <= s->min || room <= 0) return g.track.left;
    return g.track.left + int((long long)(pos - s->min) * room / (s->max - s->min));
}

Geometry Measure(Window* w, const ScrollState* s) {
    Rect r = ClientRect(w);
    int h = r.Height();
    // Half the width at most, so that in a narrow bar the two arrows meet but never overlap.
    int arrow = std::min(h, r.Width() / 2);
    Geometry g;
    g.left = Rect{0, 0, arrow, h};
    g.right = Rect{r.right - arrow, 0, r.right, h};
    g.track = Rect{arrow, 0, r.right - arrow, h};
    int thumbW = std::min(std::max(h, 8), g.track.Width());
    // Placed provisionally because ThumbLeftFor reads the thumb's width; the next lines give the
    // real position.
    g.thumb = Rect{0, 0, thumbW, h};
    // During a drag the thumb follows the pointer, whatever pos the parent has set so far.
    int left = s->held == PartThumb ? s->dragLeft : ThumbLeftFor(g, s, s->pos);
    g.thumb = Rect{left, 0, left + thumbW, h};
    return g;
}

// The position a thumb whose left edge is at x stands for, to the nearest step.
int PositionForThumb(const Geometry& g, const ScrollState* s, int x) {
    int room = g.track.Width() - g.thumb.Width();
    if (room <= 0 || s->max <= s->min) return s->min;
    int offset = std::clamp(x - g.track.left, 0, room);
    // Adding room / 2 rounds to the nearest step: with room 152 and range 0 to 100, offset 39
    // gives (3900 + 76) / 152 = 26. The product is taken in 64 bits so that a large range can't
    // overflow it.
    return s->min + int(((long long)offset * (s->max - s->min) + room / 2) / room);
}

// The thumb is tested before the track that contains it; what remains of the track is split at the
// thumb's left edge.
Part PartAt(const Geometry& g, Point p) {
    if (g.left.Contains(p)) return PartLeftArrow;
    if (g.right.Contains(p)) return PartRightArrow;
    if (g.thumb.Contains(p)) return PartThumb;
    if (g.track.Contains(p)) return p.x < g.thumb.left ? PartPageLeft : PartPageRight;
    return PartNone;
}

// Passes the bar itself in lp, so a parent with several bars can tell them apart. pos matters only
// for the two thumb actions.
void Tell(Window* w, int action, int pos = 0) {
    Window* parent = WinParent(w);
    if (parent) SendMsg(parent, MsgHScroll, PackCommand(action, pos), LParam(w));
}

int ActionOf(Part p) {
    switch (p) {
    case PartLeftArrow: return ScrollLineLeft;
    case PartRightArrow: return ScrollLineRight;
    case PartPageLeft: return ScrollPageLeft;
    case PartPageRight: return ScrollPageRight;
    default: return -1;
    }
}

void PaintTrack(Canvas* c, const Rect& t, bool pressed) {
    for (int y = t.top; y < t.bottom; ++y)
        for (int x = t.left; x < t.right; ++x)
            SetPixel(c, x, y,
                     pressed ? ((x + y) % 2 ? ColourDark : ColourShadow) : ((x + y) % 2 ? ColourLight : ColourFace));
}

void PaintButton(Canvas* c, const Rect& r, bool pressed) {
    FillRect(c, r, ColourFace);
    if (pressed) FrameRect(c, r, ColourShadow);
    else DrawRaisedEdge(c, r);
}

void Paint(Window* w, ScrollState* s) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    Geometry g = Measure(w, s);
    bool enabled = IsWinEnabled(w);
    Rgb arrow = enabled ? ColourDark : ColourShadow;
    bool down = s->pointerOnHeld;
    PaintTrack(c, g.track, false);
    // Only the stretch between the thumb and the arrow on the held side is darkened.
    if (down && s->held == PartPageLeft) PaintTrack(c, Rect{g.track.left, 0, g.thumb.left, g.track.bottom}, true);
    if (down && s->held == PartPageRight) PaintTrack(c, Rect{g.thumb.right, 0, g.track.right, g.track.bottom}, true);
    bool leftDown = down && s->held == PartLeftArrow, rightDown = down && s->held == PartRightArrow;
    PaintButton(c, g.left, leftDown);
    // The bool serves as an offset of 0 or 1 pixel, moving the arrow down and right with its
    // pressed button.
    DrawArrow(c, OffsetRect(g.left, leftDown, leftDown), ArrowLeft, arrow);
    PaintButton(c, g.right, rightDown);
    DrawArrow(c, OffsetRect(g.right, rightDown, rightDown), ArrowRight, arrow);
    if (g.track.Width() >= g.thumb.Width()) {
        PaintButton(c, g.thumb, false);
        if (FocusWin() == w) DrawFocusRect(c, Rect{g.thumb.left + 3, 3, g.thumb.right - 3, g.thumb.bottom - 3});
    }
    EndPaint(w, &info);
}

void StopRepeat(Window* w, ScrollState* s) {
    if (s->repeating) KillTimerWin(w, RepeatTimer);
    s->repeating = false;
}

void MouseDown(Window* w, ScrollState* s, Point p) {
    if (IsTabStop(w)) SetFocusWin(w);
    Geometry g = Measure(w, s);
    Part part = PartAt(g, p);
    if (part == PartNone) return;
    SetCaptureWin(w);
    // Must be set before MouseMove, MouseUp or Repeat can act, since each of them treats PartNone
    // as no gesture.
    s->held = part;
    s->pointerOnHeld = true;
    if (part == PartThumb) {
        // Keeping the grab point stops the thumb from jumping under the pointer, and trackPos
        // starts at pos so that a click without movement reports the position unchanged.
        s->dragOffset = p.x - g.thumb.left;
        s->dragLeft = g.thumb.left;
        s->trackPos = s->pos;
    } else {
        // The first step is sent at once; the timer adds further ones after RepeatDelay.
        Tell(w, ActionOf(part));
        s->repeating = SetTimerWin(w, RepeatTimer, RepeatDelay);
    }
    Repaint(w);
}

void MouseMove(Window* w, ScrollState* s, Point p) {
    if (s->held == PartNone) return;
    Geometry g = Measure(w, s);
    if (s->held != PartThumb) {
        bool on = s->held == PartPageLeft || s->held == PartPageRight ? g.track.Contains(p) && PartAt(g, p) == s->held
                                                                      : PartAt(g, p) == s->held;
        if (on != s->pointerOnHeld) {
            s->pointerOnHeld = on;
            Repaint(w);
        }
        return;
    }
    int room = g.track.Width() - g.thumb.Width();
    // Grabbed 5 pixels in and dragged to x = 59 on a track starting at 16, the thumb lands at 16 +
    // 38 = 54. The inner max keeps the clamp's upper bound from falling below 0.
    s->dragLeft = g.track.left + std::clamp(p.x - s->dragOffset - g.track.left, 0, std::max(0, room));
    int pos = PositionForThumb(g, s, s->dragLeft);
    Repaint(w);
    // Several pixels can stand for one position, so the parent hears only of real changes.
    if (pos != s->trackPos) {
        s->trackPos = pos;
        Tell(w, ScrollThumbTrack, pos);
    }
}

void MouseUp(Window* w, ScrollState* s) {
    if (s->held == PartNone) return;
    Part held = s->held;
    // Cleared before the capture is released, so a MsgCaptureLost that follows finds nothing held
    // and can't end the gesture twice.
    s->held = PartNone;
    s->pointerOnHeld = false;
    StopRepeat(w, s);
    ReleaseCaptureWin();
    Repaint(w);
    // With held cleared the thumb is drawn from pos again, so it stays where it was dropped only
    // if the parent answers by setting that position.
    if (held == PartThumb) Tell(w, ScrollThumbPosition, s->trackPos);
    Tell(w, ScrollEndScroll);
}

void Repeat(Window* w, ScrollState* s) {
    if (s->held == PartNone || s->held == PartThumb) {
        StopRepeat(w, s);
        return;
    }
    // Restarting the timer switches from the long first delay to the faster rate.
    KillTimerWin(w, RepeatTimer);
    s->repeating = SetTimerWin(w, RepeatTimer, RepeatRate);
    // The timer keeps running here, so repeating resumes when the pointer comes back.
    if (!s->pointerOnHeld) return;
    // Paging stops once the thumb has reached the pointer.
    Geometry g = Measure(w, s);
    // Asked afresh because the thumb may have moved under a resting pointer, which brings no
    // MsgMouseMove.
    Point p = ScreenToClient(w, PointerPos());
    if ((s->held == PartPageLeft || s->held == PartPageRight) && PartAt(g, p) != s->held) return;
    Tell(w, ActionOf(s->held));
}

int KeyAction(WParam key) {
    // clang-format off
    switch (key) {
    case KeyLeft: case KeyUp: return ScrollLineLeft;
    case KeyRight: case KeyDown: return ScrollLineRight;
    case KeyPageUp: return ScrollPageLeft;
    case KeyPageDown: return ScrollPageRight;
    case KeyHome: return ScrollLeftEnd;
    case KeyEnd: return ScrollRightEnd;
    default: return -1;
    }
    // clang-format on
}

}  // namespace

LResult ScrollBarProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    // Has to come before KeepControlState, which frees the state that StopRepeat reads.
    if (msg == MsgDestroy && StateOf(w)) StopRepeat(w, StateOf(w));
    if (KeepControlState<ScrollState>(w, msg)) return 0;
    ScrollState* s = StateOf(w);
    if (!s) return DefaultWindowProc(w, msg, wp, lp);
    Point p{LowHalf(lp), HighHalf(lp)};
    switch (msg) {
    case MsgPaint: Paint(w, s); return 0;
    case MsgLButtonDown:
    // Counts as a plain press, so quick clicking loses no steps.
    case MsgLButtonDoubleClick: MouseDown(w, s, p); return 0;
    case MsgMouseMove: MouseMove(w, s, p); return 0;
    case MsgLButtonUp: MouseUp(w, s); return 0;
    case MsgCaptureLost:
        // Losing the capture ends the gesture just like a release, including the final position of
        // a drag.
        if (s->held != PartNone) MouseUp(w, s);
        return 0;
    case MsgTimer:
        if (wp == RepeatTimer) Repeat(w, s);
        return 0;
    case MsgKeyDown:
        if (KeyAction(wp) >= 0) Tell(w, KeyAction(wp));
        return 0;
    case MsgKeyUp:
        if (KeyAction(wp) >= 0) Tell(w, ScrollEndScroll);
        return 0;
    case MsgSetFocus:
        NoteControlFocus(w);
        Repaint(w);
        return 0;
    case MsgKillFocus: Repaint(w); return 0;
    case ScrollSetRange:
        s->min = int(wp);
        // A maximum below the minimum is raised to it, which keeps the bounds valid for clamp; pos
        // is then pulled into the new range, so 80 becomes 50 for 0 to 50.
        s->max = std::max(int(lp), s->min);
        s->pos = std::clamp(s->pos, s->min, s->max);
        Repaint(w);
        return 0;
    case ScrollSetPos: {
        int old = s->pos;
        s->pos = std::clamp(int(wp), s->min, s->max);
        if (s->pos != old) Repaint(w);
        // The sender gets the previous position, not the clamped new one.
        return old;
    }
    case ScrollGetPos: return s->pos;
    case ScrollGetRange: return PackLParam(s->min, s->max);
    case ControlWantsKey: return KeyAction(wp) >= 0 ? 1 : 0;
    default: return DefaultWindowProc(w, msg, wp, lp);
    }
}
