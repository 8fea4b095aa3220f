// The screen size given as text, "1280x960".
#include "platform/screen.h"

static bool ReadSide(const char*& p, int* side) {
    int digits = 0, value = 0;
    // Digits past the fifth are counted but not added, so value stays at or below 99999 and cannot
    // overflow; the count then rejects the side.
    for (; *p >= '0' && *p <= '9'; p++)
        if (++digits <= 5) value = 10 * value + (*p - '0');
    *side = value;
    return digits >= 1 && digits <= 5;
}

bool ParseScreenSize(const char* text, int* width, int* height) {
    const char* p = text ? text : "";
    if (!ReadSide(p, width) || (*p != 'x' && *p != 'X')) return false;
    p++;
    return ReadSide(p, height) && !*p;
}
