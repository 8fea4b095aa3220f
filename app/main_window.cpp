// The main window's procedure: a dispatcher to the handlers of each message.
#include "app/main_window.h"
#include "sound/wave_playback.h"

// Hands each window message to its handler and answers it there, leaving the rest to
// DefaultWindowProc.
LResult MainWindowProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgCreate: CreateMainWindowState(w); return 0;
    case MsgDestroy: DestroyMainWindowState(w); return 0;
    case MsgMove: MainWindowMoved(w); return 0;
    case MsgSize: MainWindowSized(w, unsigned(wp)); return 0;
    case MsgPaint: PaintMainWindow(w); return 0;
    case MsgEraseBackground: EraseMainWindow(w, reinterpret_cast<Canvas*>(wp)); return 1;
    case MsgKeyDown: MainWindowKey(w, unsigned(wp)); return 0;
    case MsgCommand:
        // An id that MainWindowCommand refuses leaves the switch and reaches the default procedure
        // too.
        if (MainWindowCommand(w, CommandId(wp))) return 0;
        break;
    case MsgWaveDone: WaveDone(); return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}

// Works for other windows as well: RunDialogCommand passes PlayerArea after a colour change.
void RepaintWindow(Window* w) {
    InvalidateWin(w, nullptr, true);
    UpdateWin(w);
}
