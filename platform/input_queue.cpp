// Raw input as the OS (or a test) delivers it, waiting to be turned into messages.
#include <deque>
#include "platform/window_state.h"

Point PointerNow;
Point PointerAtMessage;

static std::deque<InputEvent> Raw;

void QueueInput(const InputEvent& e) {
    if (e.kind == InputEvent::MouseMove || e.kind == InputEvent::MouseButton) PointerNow = e.p;
    Raw.push_back(e);
}

bool TakeInput(InputEvent* e) {
    if (Raw.empty()) return false;
    *e = std::move(Raw.front());
    Raw.pop_front();
    return true;
}

bool InputPending() { return !Raw.empty(); }

void DropAllInput() { Raw.clear(); }
