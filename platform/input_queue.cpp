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

// Moves that are followed by another move are passed over, like a desktop does, so a drag
// keeps up with the pointer however many moves the OS reports.
bool TakeInput(InputEvent* e) {
    while (Raw.size() >= 2 && Raw[0].kind == InputEvent::MouseMove && Raw[1].kind == InputEvent::MouseMove)
        Raw.pop_front();
    if (Raw.empty()) return false;
    *e = std::move(Raw.front());
    Raw.pop_front();
    return true;
}

void DropAllInput() { Raw.clear(); }
