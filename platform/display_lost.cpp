// The connection to the display lost (the X server gone, the session's display closed): the
// program cannot draw or take input any more, but what it keeps on disk can still be written.
// The OS screen tells it here; the program's hook writes its files, with no box shown, and the
// program ends.
#include <unistd.h>
#include <cstdio>
#include "platform/screen.h"

static void (*LostHook)() = nullptr;
static volatile bool Lost = false;

void SetDisplayLostHook(void (*hook)()) { LostHook = hook; }

bool DisplayLost() { return Lost; }

void LoseDisplay() {
    if (Lost) _exit(1);  // lost again while the hook ran: nothing more can be done
    Lost = true;
    std::fputs("hanafuda: the connection to the display was lost\n", stderr);
    if (LostHook) LostHook();
    _exit(1);
}
