// Input for the headless screen, injected exactly as the OS would deliver it.
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/window_state.h"

static void Queue(InputEvent e) {
    e.time = TickCount();
    QueueInput(e);
}

void InjectMouseMove(Point p) {
    InputEvent e;
    e.kind = InputEvent::MouseMove;
    e.p = p;
    Queue(e);
}

// A button goes down or up where the pointer is; the pointer first moves there when elsewhere.
void InjectMouseButton(Point p, bool down) {
    if (!(p == PointerNow)) InjectMouseMove(p);
    InputEvent e;
    e.kind = InputEvent::MouseButton;
    e.p = p;
    e.down = down;
    Queue(e);
}

void InjectKey(unsigned key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::KeyDown : InputEvent::KeyUp;
    e.key = key;
    e.p = PointerNow;
    Queue(e);
}

void InjectText(const char* utf8) {
    if (!utf8 || !utf8[0]) return;
    InputEvent e;
    e.kind = InputEvent::Text;
    e.text = utf8;
    e.p = PointerNow;
    Queue(e);
}

void InjectComposition(const char* utf8) {
    InputEvent e;
    e.kind = InputEvent::Composition;
    e.text = utf8 ? utf8 : "";
    e.p = PointerNow;
    Queue(e);
}
