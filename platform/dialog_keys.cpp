// The keyboard of a dialog: Tab and Shift+Tab, Enter, Esc, arrows in groups, mnemonics.
#include "platform/dialog_state.h"
#include "platform/text_walk.h"

// Arrow keys inside a radio group move to the neighbour and check it; between push buttons
// they move the focus like Tab.
static bool MoveInGroup(Window* dlg, Window* focus, bool forwards) {
    if (IsRadioButton(focus)) {
        Window* group[MaxDialogControls];
        int n = RadioGroup(focus, group, MaxDialogControls);
        int at = 0;
        for (int i = 0; i < n; ++i)
            if (group[i] == focus) at = i;
        for (int step = 1; step < n; ++step) {
            Window* next = group[(at + (forwards ? step : n - step)) % n];
            if (!CanTakeFocus(next)) continue;
            SetFocusWin(next);
            SendMsg(next, ControlClick);
            return true;
        }
        return true;
    }
    if (IsPushButton(focus)) {
        NextDialogFocus(dlg, !forwards);
        return true;
    }
    return false;
}

// A mnemonic letter: a button is pressed, a label gives the focus to the control after it.
static bool PressMnemonic(Window* dlg, int letter) {
    Window* order[MaxDialogControls * 2];
    int n = ControlOrder(dlg, order, MaxDialogControls * 2);
    for (int i = 0; i < n; ++i) {
        Window* c = order[i];
        if (!CanTakeFocus(c) || LabelMnemonic(WinText(c)) != letter) continue;
        if (IsControlClass(c, ControlButton) && !(WinStyle(c) & ButtonGroupBox)) {
            SetFocusWin(c);
            SendMsg(c, ControlClick);
            return true;
        }
        for (int k = i + 1; k < n; ++k)
            if (IsTabStop(order[k]) && CanTakeFocus(order[k])) {
                SetFocusWin(order[k]);
                return true;
            }
        return true;
    }
    return false;
}

bool DialogKey(DialogRecord* d, const Msg& m) {
    Window* dlg = d->window;
    Window* target = m.window;
    unsigned key = unsigned(m.wp);
    bool controlWants = target != dlg && SendMsg(target, ControlWantsKey, key) != 0;
    // clang-format off
    switch (key) {
    case KeyTab:
        NextDialogFocus(dlg, IsKeyHeld(KeyShift));
        return true;
    case KeyEnter:
        if (Window* b = ButtonForEnter(dlg)) NotifyParent(b, NotifyClicked);
        return true;
    case KeyEscape:
        SendMsg(dlg, MsgCommand, PackCommand(2, 0), LParam(DialogItem(dlg, 2)));
        return true;
    case KeyLeft: case KeyUp: case KeyRight: case KeyDown:
        if (controlWants) return false;
        return MoveInGroup(dlg, target, key == KeyRight || key == KeyDown);
    default:
        break;
    }
    // clang-format on
    bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (!letter || controlWants) return false;
    // Without Alt, letters are text in an edit field; elsewhere they are mnemonics too.
    if (!IsKeyHeld(KeyAlt) && IsControlClass(target, ControlEdit)) return false;
    return PressMnemonic(dlg, int(key));
}
