// Tab order, radio groups and the default button of a dialog's controls.
#include <cstring>
#include <strings.h>
#include "platform/dialog_state.h"
#include "platform/text_walk.h"

// Everything here rests on ControlOrder: moving the focus, finding a radio group and picking the
// button for Enter each ask it for the child windows afresh, so controls may come, go or be hidden
// between calls. The style and class tests then decide which of those windows count. The one thing
// written to the dialog's record is lastFocus, which the dialog manager reads when the dialog
// window itself gets the focus.
static bool Listed(Window* const* list, int n, Window* w) {
    for (int i = 0; i < n; ++i)
        if (list[i] == w) return true;
    return false;
}

int ControlOrder(Window* parent, Window** out, int max) {
    int n = 0;
    if (DialogRecord* d = FindDialog(parent))
        for (int i = 0; i < d->controlCount && n < max; ++i)
            if (IsWin(d->controls[i]) && WinParent(d->controls[i]) == parent) out[n++] = d->controls[i];
    // Windows the dialog made itself follow, oldest first (the list runs from the top down).
    Window* children[MaxDialogControls * 2];
    // The list holds the template's controls again, so Listed drops those already taken. A parent
    // that is no open dialog has no record, and its order comes from this list alone.
    int count = ListChildren(parent, children, MaxDialogControls * 2);
    for (int i = count - 1; i >= 0 && n < max; --i)
        if (!Listed(out, n, children[i])) out[n++] = children[i];
    return n;
}

bool IsControlClass(Window* w, const char* className) {
    // A null window gives false, which lets SameGroup be asked while nothing has the focus.
    const char* name = w ? WinClassName(w) : nullptr;
    return name && strcasecmp(name, className) == 0;
}

bool IsRadioButton(Window* w) { return IsControlClass(w, ControlButton) && (WinStyle(w) & ButtonRadio); }

bool IsPushButton(Window* w) {
    return IsControlClass(w, ControlButton) && !(WinStyle(w) & (ButtonRadio | ButtonCheckBox | ButtonGroupBox));
}

bool IsTabStop(Window* control) {
    unsigned style = WinStyle(control);
    if (style & StyleTabStop) return true;
    DialogRecord* d = DialogOfControl(control);
    // The flag comes from the template only: once it is set, a window the dialog made itself needs
    // its own StyleTabStop to be reached.
    if (d && d->explicitTabStops) return false;
    if (IsControlClass(control, ControlButton)) return !(style & (ButtonGroupBox | ButtonOwnerDraw));
    return IsControlClass(control, ControlEdit) || IsControlClass(control, ControlListBox) ||
        IsControlClass(control, ControlScrollBar);
}

bool CanTakeFocus(Window* control) { return control && IsWinVisible(control) && IsWinEnabled(control); }

int RadioGroup(Window* radio, Window** out, int max) {
    Window* order[MaxDialogControls * 2];
    int n = ControlOrder(WinParent(radio), order, MaxDialogControls * 2);
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[i] == radio) at = i;
    // What is no radio button, or is not in the order, forms a group of its own.
    if (at < 0 || !IsRadioButton(radio)) {
        if (max > 0) out[0] = radio;
        return max > 0 ? 1 : 0;
    }
    int first = at;
    while (first > 0 && !(WinStyle(order[first]) & StyleGroup) && IsRadioButton(order[first - 1])) --first;
    int count = 0;
    for (int i = first; i < n && count < max; ++i) {
        // The first button may carry StyleGroup itself, so only later ones end the group. With A,
        // B, C where B has StyleGroup, C gives B and C, and A stands alone.
        if (i > first && (!IsRadioButton(order[i]) || (WinStyle(order[i]) & StyleGroup))) break;
        out[count++] = order[i];
    }
    return count;
}

// The radio button of the group that is checked, or the given one.
static Window* CheckedInGroup(Window* radio) {
    Window* group[MaxDialogControls];
    int n = RadioGroup(radio, group, MaxDialogControls);
    for (int i = 0; i < n; ++i)
        if (SendMsg(group[i], ControlGetCheck) && CanTakeFocus(group[i])) return group[i];
    return radio;
}

static bool SameGroup(Window* a, Window* b) {
    if (!IsRadioButton(a) || !IsRadioButton(b)) return false;
    Window* group[MaxDialogControls];
    int n = RadioGroup(a, group, MaxDialogControls);
    return Listed(group, n, b);
}

void NextDialogFocus(Window* dlg, bool backwards) {
    Window* order[MaxDialogControls * 2];
    int n = ControlOrder(dlg, order, MaxDialogControls * 2);
    if (n == 0) return;
    Window* focus = FocusWin();
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[i] == focus) at = i;
    for (int step = 1; step <= n; ++step) {
        // Adding 2 * n keeps the sum positive: with n = 5 and the focus on 0, one step back is (0
        // - 1 + 10) % 5 = 4. With no control focused, forwards starts at 0 and backwards at the
        // last.
        int i = backwards ? ((at < 0 ? 0 : at) - step + 2 * n) % n : (at + step) % n;
        Window* c = order[i];
        // The focused radio button's whole group is passed over, so Tab treats a group as one
        // stop.
        if (!IsTabStop(c) || !CanTakeFocus(c) || SameGroup(c, focus)) continue;
        if (IsRadioButton(c)) c = CheckedInGroup(c);
        SetFocusWin(c);
        if (IsControlClass(c, ControlEdit)) SendMsg(c, EditSetSelection, 0, -1);
        return;
    }
}

Window* ButtonForEnter(Window* dlg) {
    Window* focus = FocusWin();
    if (focus && WinParent(focus) == dlg && IsPushButton(focus) && CanTakeFocus(focus)) return focus;
    Window* order[MaxDialogControls * 2];
    int n = ControlOrder(dlg, order, MaxDialogControls * 2);
    // The first default button decides: when it is hidden or greyed the answer is null, and no
    // later one is tried.
    for (int i = 0; i < n; ++i)
        if (IsPushButton(order[i]) && (WinStyle(order[i]) & ButtonDefault))
            return CanTakeFocus(order[i]) ? order[i] : nullptr;
    return nullptr;
}

void NoteControlFocus(Window* control) {
    // The control may be gone by the time this is used, so FocusInsideDialog checks it again.
    if (DialogRecord* d = DialogOfControl(control)) d->lastFocus = control;
}

void NotifyParent(Window* control, int notification) {
    Window* parent = WinParent(control);
    if (parent) SendMsg(parent, MsgCommand, PackCommand(WinId(control), notification), LParam(control));
}
