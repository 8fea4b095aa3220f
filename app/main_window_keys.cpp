// The main window's keys: the arrows move it (or size it with Shift) from the keyboard, Tab
// walks to the opponent panels during play.
#include "state/app_state.h"
#include "app/main_window.h"
#include "table/capture_dialog.h"
#include "table/window_set.h"

void MainWindowKey(Window* w, unsigned key) {
    if (CaptureKey(key)) return;
    switch (key) {
    case KeyLeft:
    case KeyRight:
    case KeyUp:
    case KeyDown: {
        Rect r = WinRect(w);
        SetPointerPos(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        PostMsg(w, MsgSysCommand, IsKeyHeld(KeyShift) ? SysSize : SysMove);
        break;
    }
    case KeyTab:
        if (GameMode != ModePlaying) break;
        if (!IsKeyHeld(KeyShift)) SetFocusWin(OpponentPanel[0]);
        else SetFocusWin(CurrentGame == GameKoikoi ? PlayerArea : OpponentPanel[1]);  // one panel in こいこい
        break;
    default: break;
    }
}
