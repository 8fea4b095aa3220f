// The message queue: posted messages, input turned into messages, paint and timer messages,
// and the loops that wait for them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include "platform/audio_state.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/window_state.h"

// More posted messages than this means a runaway loop; PostMsg then refuses.
constexpr size_t MaxPostedMessages = 100000;

// Posted and input messages are kept apart so that TakeMessage can let posted ones overtake input
// that came earlier.
static std::deque<Msg> Posted;
static std::deque<Msg> InputMsgs;
// Quit is a flag, not a queued message: messages already posted are delivered before it, and
// DropMessagesFor cannot remove it.
static bool QuitPending = false;
static int QuitCode = 0;
static IdleHook Hook = nullptr;

static Msg MakeMsg(Window* w, unsigned msg, WParam wp, LParam lp, uint32_t time) {
    Msg m;
    m.window = w;
    m.message = msg;
    m.wp = wp;
    m.lp = lp;
    m.time = time;
    m.pointer = PointerAtMessage;
    return m;
}

// Calls the window procedure at once, past the queues; a window that is gone answers 0.
LResult SendMsg(Window* w, unsigned msg, WParam wp, LParam lp) {
    const WindowClass* wc = LiveWin(w) ? ClassOf(w) : nullptr;
    return wc ? wc->proc(w, msg, wp, lp) : 0;
}

bool PostMsg(Window* w, unsigned msg, WParam wp, LParam lp) {
    // A null window is allowed. A window being destroyed is refused, so that no new message is
    // left pointing at it.
    if (w && (!IsWin(w) || w->destroying)) return false;
    if (Posted.size() >= MaxPostedMessages) return false;
    Msg m = MakeMsg(w, msg, wp, lp, TickCount());
    // Replaces the position MakeMsg filled in, which belongs to the message being handled, with
    // the current one.
    m.pointer = PointerNow;
    Posted.push_back(m);
    return true;
}

// The time is that of the input event, not of its conversion.
void PushInputMsg(Window* w, unsigned msg, WParam wp, LParam lp, uint32_t time) {
    InputMsgs.push_back(MakeMsg(w, msg, wp, lp, time));
}

void PostQuit(int code) {
    QuitPending = true;
    QuitCode = code;
}

// Takes the window out of both queues, so no pointer to it stays behind there.
void DropMessagesFor(Window* w) {
    auto mine = [w](const Msg& m) { return m.window == w; };
    Posted.erase(std::remove_if(Posted.begin(), Posted.end(), mine), Posted.end());
    InputMsgs.erase(std::remove_if(InputMsgs.begin(), InputMsgs.end(), mine), InputMsgs.end());
}

// Posted messages come first, then the quit message, then input, then paint, then timers.
static bool TakeMessage(Msg* m, bool remove) {
    PumpOsEvents();
    DeliverStopSignal();
    PollAudio();
    if (!Posted.empty()) {
        *m = Posted.front();
        if (remove) Posted.pop_front();
        return true;
    }
    if (QuitPending) {
        *m = MakeMsg(nullptr, MsgQuit, WParam(QuitCode), 0, TickCount());
        if (remove) QuitPending = false;
        return true;
    }
    InputEvent e;
    // Events are converted one at a time, and just until one yields a message. Later events wait,
    // so they are converted after the program has handled the earlier ones.
    while (InputMsgs.empty() && Posted.empty() && TakeInput(&e)) {
        switch (e.kind) {
        case InputEvent::MouseMove:
        case InputEvent::MouseButton: ConvertMouse(e); break;
        case InputEvent::KeyDown:
        case InputEvent::KeyUp: ConvertKey(e); break;
        case InputEvent::Text:
        case InputEvent::Composition: ConvertText(e); break;
        }
    }
    // Converting input may itself post messages, and these still go first. The second call finds
    // Posted filled and returns its front.
    if (!Posted.empty()) return TakeMessage(m, remove);
    if (!InputMsgs.empty()) {
        *m = InputMsgs.front();
        if (remove) InputMsgs.pop_front();
        return true;
    }
    if (!ScreenIsHeadless()) PaintFramesNow();
    if (Window* p = NextWindowToPaint()) {
        *m = MakeMsg(p, MsgPaint, 0, 0, TickCount());
        return true;  // stays until the window is validated
    }
    return TakeDueTimer(m, remove);
}

// Lets time pass until `due` (or some input arrives): the virtual clock jumps, the real one waits.
static void WaitUntil(uint32_t due) {
    // The signed difference stays right when the tick counter wraps: at 0xFFFFFFFB, a due time of
    // 5 is 10 ms away.
    int32_t left = int32_t(due - TickCount());
    if (left <= 0) return;
    if (VirtualClockInUse()) AdvanceVirtualClock(uint32_t(left));
    else if (!WaitForEvents(left)) SleepMs(uint32_t(left));
}

// The next timer or the end of the playing sound, whichever comes first.
static bool NextDue(uint32_t* due) {
    uint32_t sound;
    bool timer = NextTimerDue(due);
    if (!NextAudioDue(&sound)) return timer;
    // A timer at 1000 and a sound ending at 900 differ by -100, so 900 is taken.
    if (!timer || int32_t(sound - *due) < 0) *due = sound;
    return true;
}

// Returns false for the quit message alone, with the exit code in m->wp. Otherwise it keeps
// trying, and the screen is composed before each wait.
bool GetMsg(Msg* m) {
    for (;;) {
        if (TakeMessage(m, true)) return m->message != MsgQuit;
        ComposeAtIdle();
        // A hook that returns true is taken to have done something, so the queues are looked at
        // again before any waiting.
        if (Hook && Hook()) continue;
        uint32_t due;
        bool timer = NextDue(&due);
        if (!VirtualClockInUse() && ScreenOpen() && !ScreenIsHeadless()) {
            // Here -1 stands for no time limit; a due time already past gives 0.
            int left = timer ? std::max(0, int(int32_t(due - TickCount()))) : -1;
            WaitForEvents(left);
            continue;
        }
        if (timer) {
            WaitUntil(due);
            continue;
        }
        // With no screen to bring input and no timer or sound due, waiting would last forever, so
        // the program ends with code 3.
        fprintf(stderr, "headless: the program waits for input that will never come\n");
        exit(3);
    }
}

bool PeekMsg(Msg* m, bool remove) {
    if (TakeMessage(m, remove)) return true;
    ComposeAtIdle();
    return false;
}

// Leaves the message in the queue for the caller to fetch. It waits once at most, so it may return
// before there is one.
void WaitMsg() {
    Msg m;
    if (TakeMessage(&m, false)) return;
    ComposeDirtyAreas();
    uint32_t due;
    bool timer = NextDue(&due);
    if (!VirtualClockInUse() && ScreenOpen() && !ScreenIsHeadless()) {
        WaitForEvents(timer ? std::max(0, int(int32_t(due - TickCount()))) : -1);
        return;
    }
    if (timer) {
        WaitUntil(due);
        return;
    }
    if (Hook && Hook()) return;
    fprintf(stderr, "headless: the program waits for input that will never come\n");
    exit(3);
}

void TranslateMsg(const Msg& m) {
    if (m.message != MsgKeyDown) return;
    // clang-format off
    switch (m.wp) {
    case KeyBackspace: case KeyTab: case KeyEnter: case KeyEscape:
        // Put at the front so that the character follows its key directly, ahead of messages
        // posted earlier.
        Posted.push_front(MakeMsg(m.window, MsgChar, m.wp, 0, m.time));
        break;
    default: break;
    }
    // clang-format on
}

LResult DispatchMsg(const Msg& m) {
    if (!IsWin(m.window)) return 0;
    // Read before the call, since the procedure may destroy the window.
    int paints = m.window->paints;
    LResult r = SendMsg(m.window, m.message, m.wp, m.lp);
    // A procedure that answers MsgPaint without painting would be asked again and again.
    if (m.message == MsgPaint && IsWin(m.window) && m.window->paints == paints) ValidateWin(m.window);
    return r;
}

// Replaces the previous hook, and null removes it. GetMsg and WaitMsg call it; PeekMsg and RunFor
// do not.
void SetIdleHook(IdleHook hook) { Hook = hook; }

// Empties the queues, then waits for the next due time or the end, whichever is sooner, so timers
// inside the span still fire.
void RunFor(uint32_t ms) {
    uint32_t end = TickCount() + ms;
    for (;;) {
        Msg m;
        while (TakeMessage(&m, true)) {
            if (m.message == MsgQuit) {
                // Put back for the caller's own loop, as RunFor returns nothing to tell of it.
                PostQuit(int(m.wp));
                ComposeAtIdle();
                return;
            }
            TranslateMsg(m);
            DispatchMsg(m);
        }
        ComposeAtIdle();
        if (int32_t(TickCount() - end) >= 0) return;
        uint32_t due;
        if (NextDue(&due) && int32_t(due - end) < 0) WaitUntil(due);
        else WaitUntil(end);
    }
}

void ForgetQueues() {
    Posted.clear();
    InputMsgs.clear();
    // QuitCode can stay, because PostQuit sets it anew along with the flag.
    QuitPending = false;
}
