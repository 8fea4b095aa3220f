// A timer that must run: the player may retry as often as he likes, or give up the program.
#include "table/timer_start.h"
#include "platform/translate.h"

#include "state/app_state.h"
#include "platform/dialog.h"
#include "platform/window.h"

bool StartTimerOrAsk(Window* w, unsigned id, uint32_t ms) {
    while (!SetTimerWin(w, id, ms)) {
        // A window that is gone (the program ends) has no timer to wait for: nothing to ask.
        if (TableClosed || !IsWin(w)) return false;
        int answer = ShowMessageBox(w, Tr("時計またはタイマーを使いすぎています"), Tr("花札：警告"),
                                    BoxRetryCancel | BoxIconExclamation);
        if (answer != AnswerRetry) {
            if (Window* main = MainWindow()) DestroyWin(main);
            return false;
        }
    }
    return true;
}
