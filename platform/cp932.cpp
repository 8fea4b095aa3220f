// CP932 <-> Unicode and JIS X 0208 conversion over the tables generated from iconv.
#include "platform/cp932.h"
#include <algorithm>

namespace {
#include "platform/cp932_table.inc"

constexpr int TrailCount = 0xFD - 0x40;
static_assert(Cp932DoubleCount == sizeof Cp932Double / sizeof Cp932Double[0]);

// Code points that other Japanese converters (and so keyboards and input methods) give for
// characters CP932 has under another code point: yen sign and overline for the ASCII backslash
// and tilde keys, and the JIS forms of the wave dash, double bar, minus, cent, pound, not sign
// and dash.
const uint16_t SameCharacter[][2] = {
    {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00A5, 0x005C}, {0x00AC, 0x81CA}, {0x2014, 0x815C},
    {0x2016, 0x8161}, {0x203E, 0x007E}, {0x2212, 0x817C}, {0x301C, 0x8160},
};

// The program's own characters in CP932's user-defined area, from 0xF040 on: the letters with a
// macron that romanised Japanese words take (the English catalogue writes "Shikō").
const uint16_t PrivateLetters[] = {0x0101, 0x012B, 0x016B, 0x0113, 0x014D, 0x0100, 0x012A, 0x016A, 0x0112, 0x014C};
constexpr unsigned FirstPrivateCode = 0xF040;
constexpr unsigned PrivateCount = sizeof PrivateLetters / sizeof PrivateLetters[0];
static_assert(Cp932IsMacronLetter(FirstPrivateCode) && Cp932IsMacronLetter(FirstPrivateCode + PrivateCount - 1) &&
              !Cp932IsMacronLetter(FirstPrivateCode + PrivateCount));

int LeadIndex(unsigned lead) {
    if (lead >= 0x81 && lead <= 0x9F) return int(lead - 0x81);
    if (lead >= 0xE0 && lead <= 0xFC) return int(lead - 0xE0 + 31);
    return -1;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns 0xFFFFFFFF for a broken one.
uint32_t NextUtf8(std::string_view text, size_t& i) {
    unsigned char b = text[i++];
    if (b < 0x80) return b;
    int extra = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (extra < 0 || b > 0xF4) return 0xFFFFFFFF;
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; k++) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFFFFFF;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    static const uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFFFFFF;
    return cp;
}

std::string FromUtf8(std::string_view text, bool keepUnknown) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp = NextUtf8(text, i);
        unsigned code = cp == 0xFFFFFFFF ? 0 : cp == 0 ? 0x100 : UnicodeToCp932(cp);
        if (code == 0x100) {
            out += '\0';
        } else if (code == 0) {
            if (keepUnknown) out += '?';
        } else if (code > 0xFF) {
            out += char(code >> 8);
            out += char(code & 0xFF);
        } else {
            out += char(code);
        }
    }
    return out;
}
}  // namespace

bool Cp932IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

int Cp932CharLength(const char* text, size_t available) {
    if (available == 0) return 0;
    if (available >= 2 && Cp932IsLeadByte(static_cast<unsigned char>(text[0])) &&
        Cp932IsTrailByte(static_cast<unsigned char>(text[1])))
        return 2;
    return 1;
}

int Cp932DoubleIndex(unsigned code) {
    int lead = LeadIndex(code >> 8);
    unsigned trail = code & 0xFF;
    if (lead < 0 || code > 0xFFFF || !Cp932IsTrailByte((unsigned char)trail)) return -1;
    return lead * TrailCount + int(trail - 0x40);
}

uint32_t Cp932ToUnicode(unsigned code) {
    if (code < 0x100) return Cp932Single[code];
    if (code - FirstPrivateCode < PrivateCount) return PrivateLetters[code - FirstPrivateCode];
    int index = Cp932DoubleIndex(code);
    return index < 0 ? 0 : Cp932Double[index];
}

unsigned UnicodeToCp932(uint32_t codePoint) {
    if (codePoint == 0 || codePoint > 0xFFFF) return 0;
    const uint16_t(*end)[2] = Cp932Reverse + sizeof Cp932Reverse / sizeof Cp932Reverse[0];
    const uint16_t(*hit)[2] = std::lower_bound(Cp932Reverse, end, codePoint,
                                               [](const uint16_t(&pair)[2], uint32_t cp) { return pair[0] < cp; });
    if (hit != end && (*hit)[0] == codePoint) return (*hit)[1];
    for (const auto& pair : SameCharacter)
        if (pair[0] == codePoint) return pair[1];
    for (unsigned i = 0; i < PrivateCount; ++i)
        if (PrivateLetters[i] == codePoint) return FirstPrivateCode + i;
    return 0;
}

bool Cp932ToJis0208(unsigned code, int* row, int* cell) {
    unsigned lead = code >> 8, trail = code & 0xFF;
    if (code > 0xFFFF || LeadIndex(lead) < 0 || lead > 0xEF || !Cp932IsTrailByte(trail)) return false;
    // Each lead byte covers two rows: trails 0x40-0x9E the odd row, 0x9F-0xFC the even one.
    int pair = lead <= 0x9F ? int(lead - 0x81) : int(lead - 0xC1);
    int t = trail >= 0x80 ? int(trail) - 1 : int(trail);
    if (t < 0x9E) {
        *row = pair * 2 + 1;
        *cell = t - 0x40 + 1;
    } else {
        *row = pair * 2 + 2;
        *cell = t - 0x9E + 1;
    }
    return true;
}

std::string Cp932ToUtf8(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        int n = Cp932CharLength(text.data() + i, text.size() - i);
        unsigned char b = text[i];
        unsigned code = n == 2 ? unsigned(b) << 8 | static_cast<unsigned char>(text[i + 1]) : b;
        uint32_t cp = Cp932ToUnicode(code);
        AppendUtf8(out, cp == 0 && code != 0 ? 0xFFFD : cp);
        i += size_t(n);
    }
    return out;
}

std::string Utf8ToCp932(std::string_view text) { return FromUtf8(text, true); }

std::string Utf8ToCp932Dropping(std::string_view text) { return FromUtf8(text, false); }
