// The mouse pointer's position; moving it from the program moves the OS pointer.
#include <algorithm>
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/window_state.h"

Point PointerPos() { return PointerNow; }

// Like the OS, the layer then sees a pointer move to the new place.
void SetPointerPos(Point p) {
    p.x = std::clamp(p.x, 0, std::max(0, ScreenPixelsWide - 1));
    p.y = std::clamp(p.y, 0, std::max(0, ScreenPixelsHigh - 1));
    if (!ScreenIsHeadless()) {
        PointerNow = p;
        WarpOsPointer(p);
        return;
    }
    InputEvent e;
    e.kind = InputEvent::MouseMove;
    e.p = p;
    e.time = TickCount();
    QueueInput(e);
}
