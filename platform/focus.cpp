// The keyboard focus, the active top-level window, and the mouse capture.
#include <algorithm>
#include "platform/window_state.h"

// Tracks which window has the keyboard, which top-level window is active and which holds the
// mouse, and sends the messages that go with each change. The three pointers are shared by all
// functions here, and the accessors test them with IsWin before handing them out. SetFocusWin
// activates the top-level window of its target, while ActivateWin finds a focus inside the window
// it activates. Windows being hidden or forgotten go through MoveFocusAway, which looks for a
// successor.
static Window* Focus = nullptr;
static Window* Active = nullptr;
static Window* Capture = nullptr;

Window* FocusWin() { return IsWin(Focus) ? Focus : nullptr; }
Window* ActiveWin() { return IsWin(Active) ? Active : nullptr; }
Window* CaptureWin() { return IsWin(Capture) ? Capture : nullptr; }

static void SwitchActive(Window* top) {
    if (Active == top) return;
    Window* old = IsWin(Active) ? Active : nullptr;
    // Set before any message goes out, so handlers already see the new active window and a nested
    // call for the same one returns at once.
    Active = top;
    if (old) {
        MarkFrameDirty(old);
        SendMsg(old, MsgActivate, 0);
    }
    // The old window's handler may have destroyed this one, hence the test after the first
    // message.
    if (IsWin(top)) {
        MarkFrameDirty(top);
        SendMsg(top, MsgActivate, 1);
    }
}

Window* SetFocusWin(Window* w) {
    Window* old = FocusWin();
    if (w && (!IsWin(w) || w->destroying)) return old;
    if (w == old) return old;
    if (w) {
        Window* top = TopLevelOf(w);
        if (top != Active) {
            BringToTop(top);
            SwitchActive(top);
        }
    }
    // Read again because the activation messages may have moved the focus.
    old = FocusWin();
    Focus = w;
    if (old && old != w) SendMsg(old, MsgKillFocus, WParam(w));
    // If the MsgKillFocus handler moved the focus elsewhere or destroyed w, it gets no MsgSetFocus
    // and is not remembered as lastFocus.
    if (Focus == w && IsWin(w)) {
        TopLevelOf(w)->lastFocus = w;
        SendMsg(w, MsgSetFocus, WParam(old));
    }
    return old;
}

void ActivateWin(Window* w) {
    w = TopLevelOf(w);
    if (!IsWin(w) || w->destroying) return;
    BringToTop(w);
    SwitchActive(w);
    Window* f = FocusWin();
    // A MsgActivate handler may already have put the focus inside w or activated another window;
    // either choice stands.
    if (Active == w && (!f || TopLevelOf(f) != w)) {
        Window* last = w->lastFocus;
        bool lastOk = IsWin(last) && !last->destroying && TopLevelOf(last) == w && IsWinShown(last);
        SetFocusWin(lastOk ? last : w);
    }
}

static bool OwnedBy(Window* w, Window* owner) {
    for (Window* o = w->owner; o; o = o->owner)
        if (o == owner) return true;
    return false;
}

static bool CanTakeActivation(Window* t, Window* leaving) {
    return t != leaving && !t->destroying && IsWinShown(t) && IsWinEnabled(t) && !OwnedBy(t, leaving);
}

// The window activated when `leaving` goes: its owner, else the top-most window that can be.
static Window* NextToActivate(Window* leaving) {
    Window* o = leaving->owner;
    if (o && CanTakeActivation(o, leaving)) return o;
    // A disabled owner usually has another enabled popup in front of it, and that one takes over
    // before the general search.
    if (o && !IsWinEnabled(o)) {
        Window* p = PopupToForward(o);
        if (p && CanTakeActivation(p, leaving)) return p;
    }
    for (auto it = TopLevels.rbegin(); it != TopLevels.rend(); ++it)
        if (CanTakeActivation(*it, leaving)) return *it;
    return nullptr;
}

static void MoveFocusAway(Window* w) {
    if (IsWin(Capture) && IsAncestor(w, Capture)) ReleaseCaptureWin();
    Window* top = TopLevelOf(w);
    // A top-level window also counts as leaving when the active window is one it owns, directly or
    // through a chain of owners.
    bool leavingTop = !w->parent && (Active == w || (Active && OwnedBy(Active, w)));
    if (leavingTop) {
        Window* next = NextToActivate(w);
        if (next) {
            ActivateWin(next);
        } else {
            SwitchActive(nullptr);
            SetFocusWin(nullptr);
        }
    }
    Window* f = FocusWin();
    // Activating a successor normally moves the focus already. This catches what remains: a child
    // hands it to its top-level window if that is still shown, otherwise nobody has it.
    if (f && (IsAncestor(w, f) || (!w->parent && OwnedBy(TopLevelOf(f), w)) || !IsWinShown(f))) {
        if (w->parent && !top->destroying && IsWinShown(top)) SetFocusWin(top);
        else SetFocusWin(nullptr);
    }
}

// The handover comes first, while the window's parent and owner links can still be followed;
// afterwards any pointer still naming it is cleared, even one a handler set again.
void ForgetWindow(Window* w) {
    MoveFocusAway(w);
    if (Focus == w) Focus = nullptr;
    if (Active == w) Active = nullptr;
    if (Capture == w) Capture = nullptr;
}

void FocusLeavesHidden(Window* w) { MoveFocusAway(w); }

// The modal window holding a disabled one is the newest enabled window it owns: the panels a
// program keeps beside its main window are older than any dialog it opens.
Window* PopupToForward(Window* top) {
    // Of a panel with createOrder 5 and a dialog with 9, both owned, shown and enabled, the dialog
    // is chosen.
    Window* best = nullptr;
    for (Window* t : TopLevels)
        if (OwnedBy(t, top) && IsWinShown(t) && IsWinEnabled(t) && !t->destroying &&
            (!best || t->createOrder > best->createOrder))
            best = t;
    return best;
}

bool ClickAllowed(Window* w) {
    // One disabled ancestor is enough to refuse the click; owners are not consulted.
    for (Window* p = w; p; p = p->parent)
        if (p->style & StyleDisabled) return false;
    return true;
}

void SetCaptureWin(Window* w) {
    if (!IsWin(w) || w->destroying || Capture == w) return;
    Window* old = CaptureWin();
    Capture = w;
    if (old) SendMsg(old, MsgCaptureLost);
}

void ReleaseCaptureWin() {
    Window* old = CaptureWin();
    // Cleared before the message, so a handler that releases the capture again finds none and no
    // second MsgCaptureLost follows.
    Capture = nullptr;
    if (old) SendMsg(old, MsgCaptureLost);
}
