// The speed dialog SPEED: a scroll bar between 遅 and 速, the number beside it and 了解. There is
// no cancel: what the bar was moved to stays.
#include "dialogs/set_speed.h"
#include "platform/translate.h"
#include <algorithm>
#include "dialogs/bar_steps.h"
#include "platform/text_walk.h"
#include "platform/window.h"
#include "state/app_state.h"
#include "state/settings.h"
#include "platform/dialog.h"
#include "table/glide.h"
#include "table/message_dialog.h"

enum : int { IdOk = 10, IdBar = 140, IdNumber = 141 };
enum : int { SlowestSpeed = 1, FastestSpeed = 50, SpeedPage = 5 };
enum : int { IdSlow = 130, IdFast = 131 };

static const DialogControl SetSpeedControls[] = {
    {ControlStatic, IdSlow, N_("遅"), StaticLeft, 14, 22, 18, 18},
    {ControlScrollBar, IdBar, "", StyleTabStop | StyleGroup, 36, 22, 188, 18},
    {ControlStatic, IdFast, N_("速"), StaticLeft, 230, 22, 18, 18},
    {ControlStatic, IdNumber, "", StaticRight, 164, 48, 60, 18},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 91, 76, 80, 26},
};
// clang-format off
static const DialogTemplate SetSpeedTemplate = {
    "SPEED", N_("札移動速度"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 262, 114,
    SetSpeedControls, int(sizeof SetSpeedControls / sizeof SetSpeedControls[0]),
};
// clang-format on

int ScrolledSpeed(int speed, int action, int thumb) {
    return ScrolledBarValue(speed, action, thumb, SpeedPage, SlowestSpeed, FastestSpeed);
}

// Both controls are set from Speed, so a change to it must be followed by this call.
static void ShowSpeed(Window* dlg) {
    SendDialogItemMsg(dlg, IdBar, ScrollSetPos, WParam(Speed));
    SetDialogItemInt(dlg, IdNumber, Speed);
}

// Runs on 了解, not on each scroll step, so dragging the thumb does not write the settings file for
// every position.
static void KeepSpeed() {
    WriteSettingsNumber("SPEED", Speed);
    DeriveSpeed(Speed);
}

// Labels longer than their place at the ends of the bar (another language's) take the room they
// need from the bar.
static void FitEndLabels(Window* dlg) {
    Window *slow = DialogItem(dlg, IdSlow), *fast = DialogItem(dlg, IdFast), *bar = DialogItem(dlg, IdBar);
    const Rect s = WinPlacement(slow), f = WinPlacement(fast), b = WinPlacement(bar);
    const int slowW = std::max(s.Width(), LabelCells(WinText(slow)) * CharWidth);
    const int fastW = std::max(f.Width(), LabelCells(WinText(fast)) * CharWidth);
    if (slowW == s.Width() && fastW == f.Width()) return;
    const int gap = b.left - s.right, right = f.right;
    MoveWin(slow, s.left, s.top, slowW, s.Height());
    MoveWin(fast, right - fastW, f.top, fastW, f.Height());
    MoveWin(bar, s.left + slowW + gap, b.top, right - fastW - gap - (s.left + slowW + gap), b.Height());
}

static bool SetSpeedProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        FitEndLabels(dlg);
        SendDialogItemMsg(dlg, IdBar, ScrollSetRange, SlowestSpeed, FastestSpeed);
        ShowSpeed(dlg);
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgHScroll:
        Speed = ScrolledSpeed(Speed, CommandId(wp), CommandNotification(wp));
        ShowSpeed(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) {
            KeepSpeed();
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    return false;
}

void SetSpeed(Window* owner) { RunDialog(SetSpeedTemplate, owner, SetSpeedProc); }
