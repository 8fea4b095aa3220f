// The table of registered window classes.
#include <strings.h>
#include <string>
#include "platform/window_state.h"

// The game registers eight classes and the dialog code a handful more.
constexpr int MaxClasses = 64;

struct ClassEntry {
    WindowClass wc;
    std::string name;  // wc.name points here
};
static ClassEntry Classes[MaxClasses];
static int ClassCount = 0;

int FindClassIndex(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < ClassCount; i++)
        if (strcasecmp(Classes[i].name.c_str(), name) == 0) return i;
    return -1;
}

bool RegisterWindowClass(const WindowClass& wc) {
    if (!wc.name || !wc.name[0] || !wc.proc) return false;
    if (FindClassIndex(wc.name) >= 0 || ClassCount == MaxClasses) return false;
    ClassEntry& e = Classes[ClassCount++];
    e.wc = wc;
    e.name = wc.name;
    e.wc.name = e.name.c_str();
    return true;
}

const WindowClass* ClassOf(const Window* w) {
    if (!w || w->classIndex < 0 || w->classIndex >= ClassCount) return nullptr;
    return &Classes[w->classIndex].wc;
}
