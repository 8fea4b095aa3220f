// Keyboard moves of the table's windows.
#include "table/keyboard_move.h"

#include "platform/window.h"

void StartKeyboardMove(Window* w) {
    Rect r = WinRect(w);
    SetPointerPos(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    PostMsg(w, MsgSysCommand, IsKeyHeld(KeyShift) ? SysSize : SysMove);
}
