// Modal dialogs from templates, their controls, and message boxes.
#pragma once
#include "platform/window.h"

// Control classes of dialog templates.
inline constexpr const char* ControlButton = "Button";
inline constexpr const char* ControlStatic = "Static";
inline constexpr const char* ControlEdit = "Edit";
inline constexpr const char* ControlScrollBar = "ScrollBar";
inline constexpr const char* ControlListBox = "ListBox";

// Control styles, combined with the window styles of window.h (constants rather than an enum,
// so that "StyleTabStop | ButtonDefault" mixes no two enumerations).
inline constexpr unsigned ButtonPush = 0;
inline constexpr unsigned ButtonDefault = StyleControlBase << 0;   // the default push button (Enter)
inline constexpr unsigned ButtonRadio = StyleControlBase << 1;     // automatic radio button
inline constexpr unsigned ButtonCheckBox = StyleControlBase << 2;  // automatic check box
inline constexpr unsigned ButtonGroupBox = StyleControlBase << 3;
inline constexpr unsigned ButtonOwnerDraw = StyleControlBase << 4;  // the dialog paints it on MsgDrawItem
inline constexpr unsigned StaticLeft = 0;
inline constexpr unsigned StaticCentre = StyleControlBase << 5;
inline constexpr unsigned StaticRight = StyleControlBase << 6;
inline constexpr unsigned StaticFrame = StyleControlBase << 7;     // a bordered box
inline constexpr unsigned StaticIcon = StyleControlBase << 8;      // shows the bitmap set with ControlSetImage
inline constexpr unsigned StaticNoPrefix = StyleControlBase << 9;  // '&' is shown as it is, not as a mnemonic

// Notifications in MsgCommand (CommandNotification).
enum : int {
    NotifyClicked = 0,
    NotifyEditChange = 0x300,
    NotifyListSelChange = 1,
    NotifyEditSetFocus = 0x100,   // an edit field got the keyboard focus
    NotifyEditKillFocus = 0x200,  // an edit field lost the keyboard focus
};

// Messages to controls.
// clang-format off
enum : unsigned {
    ControlSetCheck = MsgControlFirst,  // wp = 0/1
    ControlGetCheck,
    ControlSetImage,       // lp = (LParam)Bitmap* for StaticIcon and push buttons
    EditSetLimit,          // wp = byte limit
    EditSetSelection,      // wp = first byte, lp = end byte (-1: to the end)
    ScrollSetRange,        // wp = min, lp = max
    ScrollSetPos,          // wp = position
    ScrollGetPos,
    ListFillDirectory,     // lp = (LParam)const char* directory/pattern path, e.g. "/dir/*.BMP"
    ListGetSelection,      // returns the index or -1
    ListSetSelection,      // wp = index
    ListGetText,           // wp = index, lp = (LParam)char buffer[ListTextMax + 1]; returns the length
    ListGetCount,
    EditGetLimit,
    ScrollGetRange,        // returns PackLParam(min, max)
    ControlTextChanged,    // the window text was set from outside: the control repaints
    ControlWantsKey,       // wp = Key; a control answers 1 for the keys it handles itself
    ControlClick,          // a button acts as if clicked (radio buttons check themselves first)
    ListAddString,         // lp = (LParam)const char*; returns the new item's index
    ListResetContent,
};
// clang-format on

// The longest item text ListGetText copies (a file name); longer items are cut, whole characters only.
inline constexpr int ListTextMax = 255;

// Scroll actions of MsgHScroll (CommandId of wp; CommandNotification is the thumb position for
// the two thumb actions).
// clang-format off
enum : int {
    ScrollLineLeft = 0, ScrollLineRight = 1, ScrollPageLeft = 2, ScrollPageRight = 3,
    ScrollThumbPosition = 4, ScrollThumbTrack = 5, ScrollLeftEnd = 6, ScrollRightEnd = 7,
    ScrollEndScroll = 8,
};
// clang-format on

// For owner-drawn buttons.
struct Canvas;
struct DrawItem {
    int id = 0;
    Window* control = nullptr;
    Canvas* canvas = nullptr;
    Rect area;
    bool pressed = false;
    bool focused = false;
};

struct DialogControl {
    const char* className = nullptr;
    int id = 0;
    const char* text = nullptr;
    unsigned style = 0;              // StyleVisible is implied unless the template says hidden
    int x = 0, y = 0, w = 0, h = 0;  // client pixels of the dialog
    bool hidden = false;
};
enum : unsigned {
    DialogCaption = 1,     // a caption bar
    DialogSysMenu = 2,     // the close box
    DialogModalFrame = 4,  // the dialog frame
};
struct DialogTemplate {
    const char* name = nullptr;
    const char* caption = nullptr;
    unsigned style = DialogCaption | DialogSysMenu | DialogModalFrame;
    int x = 0, y = 0, w = 0, h = 0;  // client size in pixels; position on the screen
    const DialogControl* controls = nullptr;
    int controlCount = 0;
};

// A dialog procedure returns true when it handled the message. MsgInitDialog returns true to let
// the dialog manager give the focus to the first tab stop.
using DialogProc = bool (*)(Window* dlg, unsigned msg, WParam wp, LParam lp);
// Runs the dialog modally (owner disabled, nested loop) and returns the EndDialog result.
LResult RunDialog(const DialogTemplate& tpl, Window* owner, DialogProc proc, LParam init = 0);
void EndDialog(Window* dlg, LResult result);
const char* DialogTemplateName(Window* dlg);  // null for a message box (and for what is no dialog)
// True when the window is a dialog or message box made by RunDialog or ShowMessageBox.
bool IsDialogWin(Window* w);

Window* DialogItem(Window* dlg, int id);
void SetDialogItemText(Window* dlg, int id, const char* text);
int DialogItemText(Window* dlg, int id, char* buffer, int size);
LResult SendDialogItemMsg(Window* dlg, int id, unsigned msg, WParam wp = 0, LParam lp = 0);
void CheckRadioButton(Window* dlg, int firstId, int lastId, int checkId);
void SetDialogItemInt(Window* dlg, int id, int value);  // the value in decimal
// Enables or greys a control and repaints it; a control that loses the focus this way passes it on.
void EnableDialogItem(Window* dlg, int id, bool enable);
bool IsDialogButtonChecked(Window* dlg, int id);
// Moves the focus to the next (or previous) tab stop of the dialog, as Tab and Shift+Tab do.
void NextDialogFocus(Window* dlg, bool backwards);
// Controls are ordinary windows: ShowWin, EnableWin, MoveWin and SetWinText work on the result of
// DialogItem. A control's text set with SetWinText shows after ControlTextChanged is sent to it;
// SetDialogItemText does both.

// Message boxes: text and caption in CP932; the owner (null: the window that has the focus) and
// every other window of the program are disabled while it is open, as BoxTaskModal asks, which
// every box is. Returns the button pressed; each button's control id is its answer.
// clang-format off
enum : unsigned {
    BoxOk = 0, BoxYesNo = 1, BoxRetryCancel = 2,
    BoxIconStop = 0x10, BoxIconExclamation = 0x20, BoxIconInformation = 0x40,
    BoxTaskModal = 0x100,
    BoxDefaultSecond = 0x200,  // the second button (いいえ, キャンセル) is the default and has the keyboard
};
// clang-format on
enum : int { AnswerOk = 1, AnswerCancel = 2, AnswerRetry = 4, AnswerYes = 6, AnswerNo = 7 };
int ShowMessageBox(Window* owner, const char* text, const char* caption, unsigned flags);

// The dialog or message box the user is looking at (top of the modal stack), or null.
Window* ActiveDialog();
