// The readers of the settings' values: numbers, window places and colours, as texts from the
// file become the values the game uses.
#include <algorithm>
#include "state/app_state.h"
#include "state/settings.h"

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

uint32_t ReadNumber(const char* text) {
    uint32_t value = 0;
    for (; text && IsDigit(*text); text++) {
        if (value > 1000) value = 0;
        value = 10 * value + uint32_t(*text - '0');
    }
    return value;
}

// Digits as a 32-bit number; a value too large stays at the largest one.
static int ReadDigits(const char*& p, bool negative) {
    long long value = 0;
    for (; IsDigit(*p); p++)
        if (value <= 0x7FFFFFFFLL) value = 10 * value + (*p - '0');
    if (value > 0x7FFFFFFFLL) value = 0x7FFFFFFFLL;
    return int(negative ? -value : value);
}

// Numbers of a remembered place lie within this bound, far beyond any screen, so that sums of
// two of them never overflow.
static constexpr int PlaceLimit = 1000000;

static bool IsPlaceSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

WindowMemoryRecord ReadWindowRect(const char* text) {
    WindowMemoryRecord r;
    const char* p = text ? text : "";
    for (int i = 0; i < 4 && *p; i++) {
        bool negative = *p == '-';
        if (negative) p++;
        r.v[i] = std::clamp(ReadDigits(p, negative), -PlaceLimit, PlaceLimit);
        // A run of blanks and commas separates; else one character, whatever it is.
        if (IsPlaceSeparator(*p))
            while (IsPlaceSeparator(*p)) p++;
        else if (*p) p++;
    }
    int w = r.v[2], h = r.v[3];
    if (w > 0) {
        r.v[0] = std::max(std::min(r.v[0], ScreenWidth - w), 0);
        r.v[1] = std::max(std::min(r.v[1], ScreenHeight - h), 0);
    }
    return r;
}

// A signed decimal number after leading blanks, up to the first character that is no digit.
static int ReadSignedDecimal(const char* p) {
    while (*p == ' ' || *p == '\t') p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') p++;
    return ReadDigits(p, negative);
}

void ReadAreaColours(const char* text, int colours[6]) {
    const char* p = text ? text : "";
    for (int i = 0; i < 6; i++) {
        while (*p == ',') p++;
        colours[i] = *p ? ReadSignedDecimal(p) : 0;
        while (*p && *p != ',') p++;
    }
}

Rect RememberedRect(const WindowMemoryRecord& m) {
    if (m.moved) return Rect{m.v[0], m.v[1], m.v[2], m.v[3]};
    return MakeRect(m.v[0], m.v[1], m.v[2], m.v[3]);
}

// A window must show its caption (and the main window its menu) and one row of cards, and
// fit on the screen; a remembered place of any other size is not used. Its position is then
// kept on the screen, as the reading of the file does.
bool UsableRememberedPlace(const WindowMemoryRecord& m, bool withMenu, Rect* place) {
    if (!m.moved && m.v[2] <= 0) return false;
    Rect r = RememberedRect(m);
    int minWidth = 2 * CardWidth + 2 * BorderWidth;
    int minHeight = (withMenu ? 2 : 1) * CaptionHeight + CardHeight + 2 * BorderHeight;
    int w = r.Width(), h = r.Height();
    if (w < minWidth || h < minHeight || w > ScreenWidth || h > ScreenHeight) return false;
    int x = std::clamp(r.left, 0, ScreenWidth - w), y = std::clamp(r.top, 0, ScreenHeight - h);
    *place = MakeRect(x, y, w, h);
    return true;
}
