// Modal dialogs from templates: creation, the nested message loop, the end of a dialog.
#include <cstdio>
#include <cstring>
#include "platform/translate.h"
#include "platform/dialog_state.h"
#include "platform/text_walk.h"
#include "platform/watch.h"
#include "platform/window_state.h"

// Runs modal dialogs built from templates, one inside another, with a stack of records that all
// functions here share. RunModalDialog takes a record, creates the window and its controls, lets
// the dialog procedure initialise them, disables the windows behind and pumps messages until the
// record is marked ended or destroyed. DialogWindowProc finds the record of a window and offers
// its messages to the procedure first. EndDialog only marks the record; the loop that owns the
// dialog then destroys the window, frees the record and restores the focus. The remaining
// functions reach controls by id and do nothing when there is no such control.
static const char* const DialogClassName = "HfDialog";

// The open dialogs, innermost last.
static DialogRecord openDialogs[MaxOpenDialogs];
// Counts the slots in use. A slot is taken before its window exists and given back after the
// window is destroyed, so a counted record can have a null window or be marked destroyed.
static int openCount = 0;

// Skips destroyed records, so a window past its MsgDestroy no longer counts as a dialog although
// its slot is still taken.
DialogRecord* FindDialog(Window* w) {
    if (!w) return nullptr;
    for (int i = openCount - 1; i >= 0; --i)
        if (openDialogs[i].window == w && !openDialogs[i].destroyed) return &openDialogs[i];
    return nullptr;
}

DialogRecord* DialogOfControl(Window* control) { return control ? FindDialog(WinParent(control)) : nullptr; }

bool IsDialogWin(Window* w) { return FindDialog(w) != nullptr; }

Window* ActiveDialog() {
    for (int i = openCount - 1; i >= 0; --i)
        if (!openDialogs[i].destroyed && openDialogs[i].window) return openDialogs[i].window;
    return nullptr;
}

const char* DialogTemplateName(Window* dlg) {
    DialogRecord* d = FindDialog(dlg);
    return d ? d->name : nullptr;
}

void RegisterDialogClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // clang-format off
    struct { const char* name; WindowProc proc; } classes[] = {
        {DialogClassName, DialogWindowProc}, {ControlButton, ButtonProc},
        {ControlStatic, StaticProc},         {ControlEdit, EditProc},
        {ControlScrollBar, ScrollBarProc},   {ControlListBox, ListBoxProc},
    };
    // clang-format on
    for (const auto& c : classes) {
        WindowClass wc;
        wc.name = c.name;
        wc.proc = c.proc;
        wc.background = Rgb{192, 192, 192};
        RegisterWindowClass(wc);
    }
}

static bool IsInside(Window* dlg, Window* w) {
    for (; w; w = WinParent(w))
        if (w == dlg) return true;
    return false;
}

static Window* FirstTabStop(DialogRecord* d) {
    // Twice the template's limit, because ControlOrder also lists windows the dialog made itself.
    Window* order[MaxDialogControls * 2];
    int n = ControlOrder(d->window, order, MaxDialogControls * 2);
    for (int i = 0; i < n; ++i)
        if (IsTabStop(order[i]) && IsWinVisible(order[i]) && IsWinEnabled(order[i])) return order[i];
    return nullptr;
}

// Gives the focus to the control that had it last, or to the first tab stop.
static void FocusInsideDialog(DialogRecord* d) {
    Window* target = d->lastFocus;
    // The remembered control may since have been destroyed, moved to another parent, hidden or
    // disabled. With no tab stop either, the focus stays where it is.
    if (!target || !IsWin(target) || WinParent(target) != d->window || !CanTakeFocus(target)) target = FirstTabStop(d);
    if (target) SetFocusWin(target);
}

LResult DialogWindowProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    // The creation parameter is the record itself. Until its window is stored here FindDialog
    // cannot match it, so an earlier message would get the default handling.
    if (msg == MsgCreate) {
        DialogRecord* d = reinterpret_cast<DialogRecord*>(lp);
        if (d) d->window = w;
        return 0;
    }
    DialogRecord* d = FindDialog(w);
    if (!d || !d->proc) return DefaultWindowProc(w, msg, wp, lp);
    switch (msg) {
    // The answer travels back to RunModalDialog, where non-zero means that the default control
    // shall get the focus.
    case MsgInitDialog: return d->proc(w, msg, wp, lp) ? 1 : 0;
    case MsgClose:  // the close box is the cancel command
        d->proc(w, MsgCommand, PackCommand(2, 0), LParam(DialogItem(w, 2)));
        return 0;
    case MsgSetFocus:
        // A procedure that returns true has placed the focus itself.
        if (d->proc(w, msg, wp, lp)) return 0;
        FocusInsideDialog(d);
        return 0;
    case MsgDestroy:
        // The procedure hears of the end while the record can still be found; after the mark,
        // DialogItem still works but FindDialog returns null. The posted message wakes a loop
        // waiting in GetMsg, which then sees the mark.
        d->proc(w, msg, wp, lp);
        d->destroyed = true;
        PostMsg(nullptr, MsgNull);
        return 0;
    default:
        // The procedure only says whether it took the message; the sender gets 1, not a value of
        // the procedure's own.
        if (d->proc(w, msg, wp, lp)) return 1;
        return DefaultWindowProc(w, msg, wp, lp);
    }
}

static unsigned WindowStyleOf(unsigned dialogStyle) {
    unsigned s = StylePopup | StyleClipSiblings;
    if (dialogStyle & DialogCaption) s |= StyleCaption;
    if (dialogStyle & DialogSysMenu) s |= StyleSysMenu;
    // Exactly one kind of frame is set, and CreateDialogWindow must pick its metrics by the same
    // flag.
    s |= (dialogStyle & DialogModalFrame) ? StyleDialogFrame : StyleBorder;
    return s;
}

// Makes the dialog window with a client area of the template's size, and its controls.
static Window* CreateDialogWindow(DialogRecord* d, const DialogTemplate& tpl, Window* owner) {
    unsigned style = WindowStyleOf(tpl.style);
    bool modalFrame = (tpl.style & DialogModalFrame) != 0;
    int fw = GetMetric(modalFrame ? MetricDialogFrameWidth : MetricBorderWidth);
    int fh = GetMetric(modalFrame ? MetricDialogFrameHeight : MetricBorderHeight);
    int ch = (tpl.style & DialogCaption) ? GetMetric(MetricCaptionHeight) : 0;
    // The template gives the client size, so frame and caption are added. With a frame of 3 and a
    // caption of 20, a 200 by 100 template asks for 206 by 126.
    Window* dlg = CreateWin(DialogClassName, tpl.caption ? Tr(tpl.caption) : "", style, tpl.x, tpl.y, tpl.w + 2 * fw,
                            tpl.h + 2 * fh + ch, owner, 0, LParam(d));
    if (!dlg) return nullptr;
    // Whatever frame the window code gives, the client area is the template's size.
    Rect client = ClientRect(dlg), outer = WinRect(dlg);
    // The outer size changes by what the client area is off: a client 196 wide where 200 is wanted
    // makes the window 4 wider.
    if (client.Width() != tpl.w || client.Height() != tpl.h)
        MoveWin(dlg, tpl.x, tpl.y, outer.Width() + tpl.w - client.Width(), outer.Height() + tpl.h - client.Height(),
                false);
    for (int i = 0; i < tpl.controlCount && d->controlCount < MaxDialogControls; ++i) {
        const DialogControl& c = tpl.controls[i];
        // One marked control is enough to turn off the rule that makes ordinary controls tab stops
        // by their class.
        if (c.style & StyleTabStop) d->explicitTabStops = true;
        // Visibility comes from the hidden field alone; a visible bit in the template's style is
        // dropped first.
        unsigned cs = (c.style | StyleChild) & ~StyleVisible;
        if (!c.hidden) cs |= StyleVisible;
        Window* ctl = CreateWin(c.className, c.text ? Tr(c.text) : "", cs, c.x, c.y, c.w, c.h, dlg, c.id);
        // A control that could not be created leaves no gap in the array, and the others are still
        // made.
        if (ctl) d->controls[d->controlCount++] = ctl;
    }
    return dlg;
}

// The windows a modal dialog disables: its owner, or for a task-modal one every top-level window.
struct DisabledSet {
    Window* windows[64];
    int count = 0;
};

// A modal window holds its owner and every other window of the program, task-modal or not: a
// click on a window behind it does nothing, so the keyboard stays with it.
static void DisableForModal(Window* owner, Window* dlg, DisabledSet* set) {
    Window* candidates[64];
    int n = 0;
    for (Window* t : TopLevels)
        if (n < 64 && t->alive && !t->destroying) candidates[n++] = t;
    // The owner is added by itself in case it is not a top-level window; if it is, the checks
    // below drop the duplicate.
    if (owner && n < 64) candidates[n++] = owner;
    for (int i = 0; i < n && set->count < 64; ++i) {
        Window* w = candidates[i];
        // A window that is already disabled is not recorded. A nested dialog therefore never
        // enables, on closing, what an outer dialog has disabled.
        if (w == dlg || !IsWin(w) || !IsWinEnabled(w)) continue;
        bool seen = false;
        for (int k = 0; k < set->count; ++k) seen = seen || set->windows[k] == w;
        if (seen) continue;
        EnableWin(w, false);
        set->windows[set->count++] = w;
    }
}

// Some of the windows may have been destroyed while the dialog was open, hence the check.
static void ReEnable(const DisabledSet& set) {
    for (int i = 0; i < set.count; ++i)
        if (IsWin(set.windows[i])) EnableWin(set.windows[i], true);
}

// Returns the value given to EndDialog, or -1 when the dialog could not be opened or was destroyed
// without EndDialog. A quit message that breaks the loop leaves the initial result, 0.
LResult RunModalDialog(const DialogTemplate& tpl, Window* owner, DialogProc proc, LParam init, ModalKind kind) {
    RegisterDialogClasses();
    if (openCount >= MaxOpenDialogs) {
        fprintf(stderr, "dialogs: too many nested dialogs, %s not opened\n", tpl.name ? tpl.name : "?");
        return -1;
    }
    DialogRecord* d = &openDialogs[openCount++];
    *d = DialogRecord{};
    d->name = tpl.name;
    d->proc = proc;
    d->init = init;
    // Must be read before the dialog exists, since showing it moves the focus.
    Window* previousFocus = FocusWin();
    Window* dlg = CreateDialogWindow(d, tpl, owner);
    if (!dlg) {
        --openCount;
        return -1;
    }
    Window* first = FirstTabStop(d);
    // Sent while the dialog is not yet shown and nothing is disabled: a procedure that calls
    // EndDialog here ends it without it ever appearing.
    bool defaultFocus = SendMsg(dlg, MsgInitDialog, WParam(first), init) != 0;
    DisabledSet disabled;
    bool watched = false;
    bool quit = false;
    int quitCode = 0;
    if (!d->ended && !d->destroyed) {
        DisableForModal(owner, dlg, &disabled);
        ShowWin(dlg, true);
        BringToTop(dlg);
        first = FirstTabStop(d);  // the procedure may have shown or hidden controls
        // A procedure that returned zero keeps the focus it chose, unless that lies outside the
        // dialog.
        if (defaultFocus && first) SetFocusWin(first);
        else if (!IsInside(dlg, FocusWin())) FocusInsideDialog(d);
        // Showing and focusing run the procedure too, so the dialog may be over already. The flag
        // is kept so that the watcher hears of an end only after an opening.
        watched = kind == ModalDialog && Watcher && !d->ended && !d->destroyed;
        if (watched && Watcher->dialogOpened) Watcher->dialogOpened(dlg, tpl.name, WinText(dlg));
        Msg m;
        while (!d->ended && !d->destroyed) {
            // A false return is the program's quit, which this loop has now consumed; the code is
            // kept to post it again after the clean-up.
            if (!GetMsg(&m)) {
                quit = true;
                quitCode = int(m.wp);
                break;
            }
            // A key taken by DialogKey is neither translated nor dispatched, so the control never
            // sees it.
            if (m.message == MsgKeyDown && IsInside(dlg, m.window) && DialogKey(d, m)) continue;
            TranslateMsg(m);
            DispatchMsg(m);
        }
    }
    LResult result = d->destroyed && !d->ended ? -1 : d->result;
    if (watched && Watcher->dialogEnded) Watcher->dialogEnded(dlg, tpl.name, result);
    Window* focus = FocusWin();
    // Asked before the window is destroyed, while the parent chain can still be followed. No focus
    // at all counts as inside.
    bool focusWasInside = !focus || IsInside(dlg, focus);
    // Has to precede the return of the focus, which turns down a disabled window.
    ReEnable(disabled);
    // The slot is released only after this call, because MsgDestroy looks the record up to reach
    // the procedure.
    if (!d->destroyed) DestroyWin(dlg);
    --openCount;
    // The wake-ups of EndDialog and of the dialog's end are not for the loops outside.
    Msg stray;
    while (PeekMsg(&stray, false) && stray.message == MsgNull && !stray.window) PeekMsg(&stray, true);
    if (focusWasInside) {
        if (previousFocus && IsWin(previousFocus) && IsWinShown(previousFocus) && IsWinEnabled(previousFocus))
            SetFocusWin(previousFocus);
        else if (owner && IsWin(owner)) SetFocusWin(owner);
    }
    if (quit) PostQuit(quitCode);  // the outer loop ends too
    return result;
}

LResult RunDialog(const DialogTemplate& tpl, Window* owner, DialogProc proc, LParam init) {
    return RunModalDialog(tpl, owner, proc, init, ModalDialog);
}

// Destroys nothing, so the caller may go on using the window until control returns to the loop. A
// second call before that replaces the result.
void EndDialog(Window* dlg, LResult result) {
    DialogRecord* d = FindDialog(dlg);
    if (!d) return;
    d->result = result;
    d->ended = true;
    PostMsg(nullptr, MsgNull);  // wakes the dialog's loop when it is waiting
}

Window* DialogItem(Window* dlg, int id) { return dlg ? ChildById(dlg, id) : nullptr; }

void SetDialogItemText(Window* dlg, int id, const char* text) {
    Window* c = DialogItem(dlg, id);
    if (!c) return;
    SetWinText(c, text ? text : "");
    SendMsg(c, ControlTextChanged);
}

void SetDialogItemInt(Window* dlg, int id, int value) {
    // The longest int, -2147483648, takes 11 characters and the terminator.
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    SetDialogItemText(dlg, id, text);
}

int DialogItemText(Window* dlg, int id, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    Window* c = DialogItem(dlg, id);
    const char* text = c ? WinText(c) : nullptr;
    if (!text) return 0;
    // Copies whole characters only: a double-byte character is never cut in half.
    int n = 0;
    while (text[n]) {
        int len = CharBytesAt(text + n);
        // One byte is kept for the terminator. With a size of 6 and three double-byte characters,
        // n stops at 4, since 4 + 2 is more than 5.
        if (n + len > size - 1) break;
        n += len;
    }
    memcpy(buffer, text, size_t(n));
    buffer[n] = 0;
    return n;
}

LResult SendDialogItemMsg(Window* dlg, int id, unsigned msg, WParam wp, LParam lp) {
    Window* c = DialogItem(dlg, id);
    // A missing control answers 0, so IsDialogButtonChecked reports it as unchecked.
    return c ? SendMsg(c, msg, wp, lp) : 0;
}

// Ids without a control are passed over, and a checkId outside the range clears the whole group.
void CheckRadioButton(Window* dlg, int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) SendDialogItemMsg(dlg, id, ControlSetCheck, id == checkId ? 1 : 0);
}

void EnableDialogItem(Window* dlg, int id, bool enable) {
    Window* c = DialogItem(dlg, id);
    if (!c || IsWinEnabled(c) == enable) return;
    // Asked before the change, as disabling may itself move the focus.
    bool hadFocus = FocusWin() == c;
    EnableWin(c, enable);
    InvalidateWin(c, nullptr, true);
    if (hadFocus) NextDialogFocus(dlg, false);
}

bool IsDialogButtonChecked(Window* dlg, int id) { return SendDialogItemMsg(dlg, id, ControlGetCheck) != 0; }
