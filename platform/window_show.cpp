// Showing, hiding, minimising, z-order and enabling of windows.
#include <algorithm>
#include "platform/window_state.h"

bool IsWinVisible(Window* w) { return LiveWin(w) && (w->style & StyleVisible); }

bool IsWinShown(Window* w) {
    if (!LiveWin(w)) return false;
    for (Window* p = w; p; p = p->parent)
        if (!(p->style & StyleVisible) || p->minimised) return false;
    return !OwnerMinimised(w);
}

bool IsMinimised(Window* w) { return LiveWin(w) && w->minimised; }

// Windows owned by w, directly or through other owned windows, in z-order.
static void CollectOwned(Window* w, std::vector<Window*>* out) {
    for (Window* o : TopLevels)
        if (o->owner == w) out->push_back(o);
    for (size_t i = 0; i < out->size(); i++)
        for (Window* o : TopLevels)
            if (o->owner == (*out)[i] && std::find(out->begin(), out->end(), o) == out->end()) out->push_back(o);
    std::stable_sort(out->begin(), out->end(), [](Window* a, Window* b) {
        return std::find(TopLevels.begin(), TopLevels.end(), a) < std::find(TopLevels.begin(), TopLevels.end(), b);
    });
}

// Raises w (with the windows it owns) to the top of its siblings; returns what moved.
static std::vector<Window*> Raise(Window* w) {
    auto& sib = SiblingsOf(w);
    std::vector<Window*> group{w};
    if (!w->parent) CollectOwned(w, &group);
    std::vector<Window*> before = sib;
    for (Window* g : group) sib.erase(std::remove(sib.begin(), sib.end(), g), sib.end());
    sib.insert(sib.end(), group.begin(), group.end());
    if (sib == before) group.clear();
    return group;
}

// Only the raised windows look different afterwards: they now cover what covered them.
void BringToTop(Window* w) {
    if (!LiveWin(w)) return;
    if (w->parent) {  // a child owns nothing and moves alone
        auto& sib = w->parent->children;
        auto it = std::find(sib.begin(), sib.end(), w);
        if (it != sib.end()) {
            if (it + 1 == sib.end()) return;
            std::rotate(it, it + 1, sib.end());
            MarkWindowDirty(w);
            return;
        }
    }
    for (Window* g : Raise(w)) MarkWindowDirty(g);
}

// Showing a top-level window activates it, unless a modal window holds its owner: only the
// modal window itself (the newest window the disabled owner has) is activated then.
static bool MayActivate(Window* w) {
    if (w->style & StyleDisabled) return false;
    for (Window* o = w->owner; o; o = o->owner)
        if ((o->style & StyleDisabled) && PopupToForward(o) != w) return false;
    return true;
}

void ShowWin(Window* w, bool show) {
    if (!LiveWin(w) || IsWinVisible(w) == show) return;
    if (show) {
        w->style |= StyleVisible;
        if (NeedsPaintHereOrBelow(w)) NotePaintBelow(w);
        SendMsg(w, MsgShowWindow, 1);
        if (!LiveWin(w)) return;
        MarkWindowDirty(w);
        if (!w->parent && MayActivate(w) && IsWinShown(w)) ActivateWin(w);
    } else {
        MarkWindowDirty(w);
        w->style &= ~StyleVisible;
        SendMsg(w, MsgShowWindow, 0);
        if (!LiveWin(w)) return;
        FocusLeavesHidden(w);
    }
    if (w->minimised) MarkTaskBarDirty();
}

// A minimised window leaves the screen for a button on the task bar; what it owns goes with it.
void MinimiseWin(Window* w) {
    if (!LiveWin(w) || w->parent || w->minimised) return;
    StopTracking(w);
    MarkWindowDirty(w);
    std::vector<Window*> owned;
    CollectOwned(w, &owned);
    for (Window* o : owned) MarkWindowDirty(o);
    static unsigned minimisations = 0;
    w->minimised = true;
    w->minimiseOrder = ++minimisations;
    MarkTaskBarDirty();
    FocusLeavesHidden(w);
    for (Window* o : owned) FocusLeavesHidden(o);
    SendMsg(w, MsgSize, SizeMinimised, 0);
}

void RestoreWin(Window* w) {
    if (!LiveWin(w) || !w->minimised) return;
    w->minimised = false;
    MarkTaskBarDirty();
    MarkFrameDirty(w);
    MarkWindowDirty(w);
    std::vector<Window*> owned;
    CollectOwned(w, &owned);
    for (Window* o : owned) MarkWindowDirty(o);
    Rect c = ClientRect(w);
    SendMsg(w, MsgSize, SizeRestored, PackLParam(c.right, c.bottom));
    if (LiveWin(w) && IsWinShown(w) && MayActivate(w)) ActivateWin(w);
}

void EnableWin(Window* w, bool enable) {
    if (!LiveWin(w) || IsWinEnabled(w) == enable) return;
    if (enable) w->style &= ~StyleDisabled;
    else w->style |= StyleDisabled;
    if (!enable) StopTracking(w);
    MarkFrameDirty(w);
    InvalidateWin(w, nullptr, true);
}

bool IsWinEnabled(Window* w) { return LiveWin(w) && !(w->style & StyleDisabled); }
