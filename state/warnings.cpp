// A warning before the views are up: the caption and the text on standard error, in CP932 as
// the program holds them.
#include "state/warnings.h"
#include <cstdio>

static void WarnOnStandardError(const char* text, const char* caption, WarningPlace) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

WarningShower ShowWarning = WarnOnStandardError;
