// Walking CP932 text by whole characters: boundaries, limited insertion, label widths.
#include "platform/text_walk.h"
#include <cctype>

// Bytes of the character at text[at], counted within the string: a NUL byte inside it is a
// character of one byte like any other, so no walk stops short of the string's end.
static int CharBytesIn(const std::string& text, int at) {
    int left = int(text.size()) - at;
    if (left <= 0) return 1;
    return left >= 2 && Cp932IsLeadByte(static_cast<unsigned char>(text[size_t(at)])) && text[size_t(at) + 1] ? 2 : 1;
}

int SnapToCharStart(const std::string& text, int pos) {
    int n = int(text.size());
    if (pos >= n) return n;
    int at = 0;
    while (at < pos) {
        int len = CharBytesIn(text, at);
        if (at + len > pos) break;
        at += len;
    }
    return at;
}

int PreviousCharStart(const std::string& text, int pos) {
    int at = 0, previous = 0;
    while (at < pos && at < int(text.size())) {
        previous = at;
        at += CharBytesIn(text, at);
    }
    return previous;
}

int NextCharEnd(const std::string& text, int pos) {
    if (pos >= int(text.size())) return int(text.size());
    return pos + CharBytesIn(text, pos);
}

int InsertWithinLimit(std::string* text, int pos, const std::string& chars, int limit) {
    int room = limit - int(text->size());
    int take = 0;
    while (take < int(chars.size())) {
        int len = CharBytesIn(chars, take);
        if (take + len > room) break;
        take += len;
    }
    pos = pos < 0 ? 0 : pos > int(text->size()) ? int(text->size()) : pos;
    text->insert(size_t(pos), chars, 0, size_t(take));
    return take;
}

int LabelCells(const char* label) {
    int cells = 0;
    for (const char* p = label; p && *p;) {
        if (*p == '&') {
            ++p;
            if (!*p) break;
        }
        int len = CharBytesAt(p);
        cells += Cp932CharCells(p, len);
        p += len;
    }
    return cells;
}

int LabelMnemonic(const char* label) {
    for (const char* p = label; p && *p;) {
        if (*p == '&') {
            if (p[1] == '&') {
                p += 2;
                continue;
            }
            unsigned char c = static_cast<unsigned char>(p[1]);
            return c && c < 0x80 ? toupper(c) : 0;
        }
        p += CharBytesAt(p);
    }
    return 0;
}
