// Inside the layer only: the open dialogs as the dialog manager keeps them, and what the
// controls ask of it (tab order, groups, the default button, notifications to the parent).
#pragma once
#include "platform/dialog.h"

inline constexpr int MaxOpenDialogs = 16;     // nested modal dialogs and message boxes
inline constexpr int MaxDialogControls = 96;  // controls of one template

struct DialogRecord {
    Window* window = nullptr;
    const char* name = nullptr;
    DialogProc proc = nullptr;
    LParam init = 0;
    LResult result = 0;
    bool ended = false;
    bool destroyed = false;
    Window* lastFocus = nullptr;    // the control that had the focus last
    bool explicitTabStops = false;  // some control of the template has StyleTabStop
    Window* controls[MaxDialogControls] = {};
    int controlCount = 0;
};

// The record of an open dialog, or null.
DialogRecord* FindDialog(Window* w);
// The dialog a control belongs to (its parent when that is a dialog), or null.
DialogRecord* DialogOfControl(Window* control);

// RunDialog, and the message boxes: each disables every top-level window while it is open; the
// watcher hears of dialogs, not of message boxes (they tell it themselves).
enum ModalKind { ModalDialog, ModalMessageBox };
LResult RunModalDialog(const DialogTemplate& tpl, Window* owner, DialogProc proc, LParam init, ModalKind kind);

// Registers the dialog and control window classes once.
void RegisterDialogClasses();
LResult DialogWindowProc(Window* w, unsigned msg, WParam wp, LParam lp);
LResult ButtonProc(Window* w, unsigned msg, WParam wp, LParam lp);
LResult StaticProc(Window* w, unsigned msg, WParam wp, LParam lp);
LResult EditProc(Window* w, unsigned msg, WParam wp, LParam lp);
LResult ScrollBarProc(Window* w, unsigned msg, WParam wp, LParam lp);
LResult ListBoxProc(Window* w, unsigned msg, WParam wp, LParam lp);

// The children of `parent` in tab order: the template's controls first, in template order, then
// any window the dialog made itself. Returns how many there are.
int ControlOrder(Window* parent, Window** out, int max);
bool IsControlClass(Window* w, const char* className);
bool IsRadioButton(Window* w);
bool IsPushButton(Window* w);  // push, default push and owner-drawn buttons
// Reached by Tab: StyleTabStop, or, when the template marks none, every button, edit field,
// list box and scroll bar that is not a group box or owner-drawn.
bool IsTabStop(Window* control);
bool CanTakeFocus(Window* control);  // shown and enabled
// The radio buttons grouped with `radio`: consecutive radio buttons in tab order, a new group
// starting at each StyleGroup. Returns how many.
int RadioGroup(Window* radio, Window** out, int max);
// The button Enter presses now: the focused push button, else the default button when it is
// shown and enabled; null when there is none.
Window* ButtonForEnter(Window* dlg);
// The dialog records the control as the one to give the focus back to.
void NoteControlFocus(Window* control);
// MsgCommand(id, notification) from the control to its parent.
void NotifyParent(Window* control, int notification);
// Handles the dialog keys (Tab, Enter, Esc, arrows in groups, mnemonics) of a key-down meant for a
// window inside the dialog; true when the key was taken.
bool DialogKey(DialogRecord* d, const Msg& m);
