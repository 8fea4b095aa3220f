// Mouse input to messages: the window under the pointer or with the capture, clicks on frames,
// the task bar, disabled windows, and double-clicks for the classes that want them.
#include <cstdlib>
#include "platform/dialog.h"
#include "platform/menu_bar.h"
#include "platform/window_state.h"

// Two presses make a double-click when they are this close in time and place.
constexpr uint32_t DoubleClickMs = 500;
constexpr int DoubleClickDistance = 4;

static Window* LastDownWindow = nullptr;
// The window whose client area the pointer was last over; it is told when the pointer leaves.
static Window* PointerWindow = nullptr;
static uint32_t LastDownTime = 0;
static Point LastDownPos;

static Window* DeepestAt(Window* w, Point p) {
    if (!w->client.Contains(p)) return w;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = *it;
        if ((c->style & StyleVisible) && c->rect.Contains(p)) return DeepestAt(c, p);
    }
    return w;
}

Window* WindowAt(Point p) {
    for (auto it = TopLevels.rbegin(); it != TopLevels.rend(); ++it) {
        Window* t = *it;
        if (IsWinShown(t) && t->rect.Contains(p)) return DeepestAt(t, p);
    }
    return nullptr;
}

static void PointerOver(Window* w, uint32_t time) {
    if (w == PointerWindow) return;
    Window* left = PointerWindow;
    PointerWindow = w;
    if (left && IsWin(left)) PushInputMsg(left, MsgMouseLeave, 0, 0, time);
}

static bool IsDoubleClick(Window* w, const InputEvent& e) {
    return w == LastDownWindow && e.time - LastDownTime <= DoubleClickMs &&
        std::abs(e.p.x - LastDownPos.x) <= DoubleClickDistance &&
        std::abs(e.p.y - LastDownPos.y) <= DoubleClickDistance;
}

static void ClientButton(Window* w, const InputEvent& e) {
    Point c = ScreenToClient(w, e.p);
    LParam lp = PackLParam(c.x, c.y);
    if (!e.down) {
        PushInputMsg(w, MsgLButtonUp, 0, lp, e.time);
        return;
    }
    if (IsDoubleClick(w, e) && (ClassOf(w)->style & ClassDoubleClicks)) {
        LastDownWindow = nullptr;  // a third press starts afresh
        PushInputMsg(w, MsgLButtonDoubleClick, 0, lp, e.time);
        return;
    }
    LastDownWindow = w;
    LastDownTime = e.time;
    LastDownPos = e.p;
    PushInputMsg(w, MsgLButtonDown, 0, lp, e.time);
}

// A double-click on the system menu box closes the window, as on the desktops users know.
static void FrameButtonDown(Window* w, HitPart part, const InputEvent& e) {
    if (part == HitMenuBar) {
        MenuBarMouseDown(w, e.p);
        return;
    }
    if (part == HitSysMenuBox) {
        if (IsDoubleClick(w, e)) {
            LastDownWindow = nullptr;
            PostMsg(w, MsgSysCommand, SysClose);
        } else {
            LastDownWindow = w;
            LastDownTime = e.time;
            LastDownPos = e.p;
        }
        return;
    }
    StartMouseTracking(w, part, e.p);
}

// A press on a disabled window is refused; when a modal window holds it, that one comes forward
// (the dialog or message box open, when the window owns none).
static void RefuseClick(Window* w) {
    SignalRefusal();
    Window* top = TopLevelOf(w);
    if (IsWinEnabled(top)) return;
    if (Window* p = PopupToForward(top)) ActivateWin(p);
    else if (Window* d = ActiveDialog(); d && IsWinEnabled(d)) ActivateWin(d);
}

static void TaskBarMouse(const InputEvent& e) {
    SetOsSystemCursor(HitNowhere);
    if (e.kind != InputEvent::MouseButton || !e.down) return;
    if (Window* w = TaskBarButtonAt(e.p)) PostMsg(w, MsgSysCommand, SysRestore);
}

void ConvertMouse(const InputEvent& e) {
    PointerAtMessage = e.p;
    if (TrackMouse(e)) return;
    Window* w = CaptureWin();
    HitPart part = HitClient;
    bool moving = e.kind == InputEvent::MouseMove;
    if (!w) {
        if (TaskBarRect().Contains(e.p)) {
            if (moving) PointerOver(nullptr, e.time);
            TaskBarMouse(e);
            return;
        }
        w = WindowAt(e.p);
        if (!w) {
            if (moving) PointerOver(nullptr, e.time);
            SetOsSystemCursor(HitNowhere);
            return;
        }
        part = HitPart(SendMsg(w, MsgNonClientHitTest, 0, PackLParam(e.p.x, e.p.y)));
    }
    if (moving) PointerOver(part == HitClient && ClickAllowed(w) ? w : nullptr, e.time);
    if (!ClickAllowed(w)) {
        if (e.kind == InputEvent::MouseButton && e.down) RefuseClick(w);
        return;
    }
    if (part == HitClient)
        SendMsg(w, MsgSetCursor, WParam(w),
                PackLParam(part, e.kind == InputEvent::MouseMove ? MsgMouseMove : MsgLButtonDown));
    else SetOsSystemCursor(part);
    if (!IsWin(w)) return;
    if (e.kind == InputEvent::MouseMove) {
        if (part == HitClient) {
            Point c = ScreenToClient(w, e.p);
            PushInputMsg(w, MsgMouseMove, 0, PackLParam(c.x, c.y), e.time);
        }
        return;
    }
    if (e.down && !CaptureWin()) {
        Window* top = TopLevelOf(w);
        if (top != ActiveWin()) ActivateWin(top);
        else BringToTop(top);
        if (!IsWin(w)) return;
    }
    if (part == HitClient) ClientButton(w, e);
    else if (e.down) FrameButtonDown(w, part, e);
}
