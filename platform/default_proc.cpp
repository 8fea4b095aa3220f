// What a window does with a message its procedure leaves to the layer.
#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/menu_bar.h"
#include "platform/window_state.h"

// Supplies the fallback behaviour for messages a window procedure passes on: empty painting,
// background, closing, pointer shape and frame hit testing. DefaultWindowProc checks the window
// first and then answers from its class or frame, while system commands go through SystemCommand.
// SysClose sends MsgClose instead of destroying the window, so the window's own procedure can
// still refuse or ask.
static LResult SystemCommand(Window* w, WParam command) {
    switch (command) {
    case SysMove: StartKeyboardTracking(w, false); break;
    case SysSize: StartKeyboardTracking(w, true); break;
    case SysMinimise: MinimiseWin(w); break;
    case SysRestore: RestoreWin(w); break;
    case SysClose: SendMsg(w, MsgClose); break;
    case SysKeyMenu:
        if (HasMenuBar(w)) MenuBarKey(w, KeyF10, false);
        break;
    default: break;
    }
    return 0;
}

LResult DefaultWindowProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (!IsWin(w)) return 0;
    switch (msg) {
    case MsgPaint: {
        PaintInfo pi;
        BeginPaint(w, &pi);
        EndPaint(w, &pi);
        return 0;
    }
    case MsgEraseBackground: {
        const WindowClass* wc = ClassOf(w);
        Canvas* c = reinterpret_cast<Canvas*>(wp);
        // 0 reports that nothing was erased, 1 that the background was filled.
        if (wc->hollowBackground || !c) return 0;
        // Filling just the clip area leaves the rest of the canvas untouched.
        FillRect(c, CanvasClip(c), wc->background);
        return 1;
    }
    case MsgClose:
    case MsgEndSession: DestroyWin(w); return 0;
    case MsgSysCommand: return SystemCommand(w, wp);
    case MsgSetCursor:
        if (Cursor* cur = ClassOf(w)->cursor) {
            SetOsCursor(cur);
            return 1;
        }
        return 0;
    case MsgNonClientHitTest: return FrameHitTest(w, Point{LowHalf(lp), HighHalf(lp)});
    default: return 0;
    }
}
