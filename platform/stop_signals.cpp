// A terminating signal (SIGTERM at a logout or shutdown, SIGHUP when the terminal or the session
// hangs up, SIGINT from a terminal) ends the program through its own exit: the first one makes the layer tell the main window that the
// session ends, at the next message any loop takes; a second one ends the program at once.
#include <signal.h>
#include "platform/window_state.h"

static const int StopSignals[] = {SIGTERM, SIGHUP, SIGINT};
static constexpr int StopSignalCount = 3;
static struct sigaction Previous[StopSignalCount];
static bool Caught[StopSignalCount];
static volatile sig_atomic_t StopSignal = 0;
static bool Delivered = false;

static void Catch(int index);

// The handler caught before ours is SDL's on the OS screen: it makes SDL's wait return, so the
// program does not sleep on until the next event. It puts itself back, so ours is put back after.
static void OnStopSignal(int sig) {
    if (StopSignal) {
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    StopSignal = sig;
    int i = 0;
    while (i < StopSignalCount - 1 && StopSignals[i] != sig) i++;
    void (*previous)(int) = Previous[i].sa_handler;
    if (!(Previous[i].sa_flags & SA_SIGINFO) && previous != SIG_DFL && previous != SIG_IGN) {
        previous(sig);
        Catch(i);
    }
}

static void Catch(int i) {
    struct sigaction a = {};
    a.sa_handler = OnStopSignal;
    sigemptyset(&a.sa_mask);
    sigaction(StopSignals[i], &a, nullptr);
}

void CatchStopSignals() {
    StopSignal = 0;
    Delivered = false;
    for (int i = 0; i < StopSignalCount; i++) {
        if (Caught[i]) continue;
        sigaction(StopSignals[i], nullptr, &Previous[i]);
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        if (!(Previous[i].sa_flags & SA_SIGINFO) && Previous[i].sa_handler == SIG_IGN) continue;
        Catch(i);
        Caught[i] = true;
    }
}

void ReleaseStopSignals() {
    for (int i = 0; i < StopSignalCount; i++) {
        if (Caught[i]) sigaction(StopSignals[i], &Previous[i], nullptr);
        Caught[i] = false;
    }
}

bool SessionEnding() { return StopSignal != 0; }

void DeliverStopSignal() {
    if (!StopSignal || Delivered) return;
    Delivered = true;
    if (Window* main = FirstOverlappedWin()) PostMsg(main, MsgEndSession);
    else PostQuit(0);
}
