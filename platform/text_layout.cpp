// Text broken into lines: line breaks, word wrap at blanks and between double-byte characters,
// and the size text takes.
#include "platform/text_layout.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include <algorithm>
#include <cstring>

namespace {
// Characters that do not begin a line: closing brackets and marks, the prolonged sound mark,
// small kana. A break before one of them moves the character in front along with it.
// clang-format off
const unsigned NoLineStart[] = {
    0x8141, 0x8142, 0x8143, 0x8144, 0x8145, 0x8146, 0x8147, 0x8148, 0x8149, 0x814A, 0x814B,
    0x8152, 0x8153, 0x8154, 0x8155, 0x8158, 0x815B, 0x8166, 0x8168, 0x816A, 0x816C, 0x816E,
    0x8170, 0x8172, 0x8174, 0x8176, 0x8178, 0x817A,
    0x829F, 0x82A1, 0x82A3, 0x82A5, 0x82A7, 0x82C1, 0x82E1, 0x82E3, 0x82E5, 0x82EC,
    0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8362, 0x8383, 0x8385, 0x8387, 0x838E, 0x8395, 0x8396,
};
// clang-format on

struct Char {
    int start, bytes, cells;
    unsigned code;
};

bool IsBlank(unsigned code) { return code == ' ' || code == '\t'; }

bool MayStartLine(unsigned code) {
    return std::find(std::begin(NoLineStart), std::end(NoLineStart), code) == std::end(NoLineStart);
}

// The characters of text[start, end) with their cells; a mnemonic '&' has none.
std::vector<Char> SplitChars(const char* text, int start, int end, unsigned flags) {
    std::vector<Char> chars;
    bool mnemonic = flags & TextMnemonic;
    for (int i = start; i < end;) {
        int n = Cp932CharLength(text + i, size_t(end - i));
        unsigned char b = text[i];
        unsigned code = n == 2 ? unsigned(b) << 8 | static_cast<unsigned char>(text[i + 1]) : b;
        int cells = Cp932CharCells(text + i, n);
        if (mnemonic && b == '&') {
            // "&&" is one '&'; a single '&' only marks the next character.
            if (i + 1 < end && text[i + 1] == '&') {
                chars.push_back(Char{i, 2, 1, '&'});
                i += 2;
                continue;
            }
            cells = 0;
        }
        chars.push_back(Char{i, n, cells, code});
        i += n;
    }
    return chars;
}

// A line may break before chars[k] when a blank ends the text before it, or when a
// double-byte character stands on either side (unless chars[k] must not begin a line).
bool BreakBefore(const std::vector<Char>& chars, size_t k) {
    if (k == 0 || k >= chars.size()) return false;
    const Char& prev = chars[k - 1];
    const Char& next = chars[k];
    if (IsBlank(prev.code) && !IsBlank(next.code)) return true;
    if (prev.bytes == 2 || next.bytes == 2) return next.bytes == 1 ? !IsBlank(next.code) : MayStartLine(next.code);
    return false;
}

int CellsOf(const std::vector<Char>& chars, size_t from, size_t to) {
    int cells = 0;
    for (size_t k = from; k < to; k++) cells += chars[k].cells;
    return cells;
}

// Word wrap of one paragraph (no "\n" inside) into lines of at most maxCells. Blanks at a
// break hang over the end of the line and are not drawn.
void WrapParagraph(const char* text, int start, int end, unsigned flags, int maxCells, std::vector<TextLine>& lines) {
    std::vector<Char> chars = SplitChars(text, start, end, flags);
    size_t n = chars.size(), first = 0;
    if (n == 0) lines.push_back(TextLine{start, start, 0});
    while (first < n) {
        size_t k = first, lastBreak = 0, lastHyphen = 0;
        int cells = 0;
        for (; k < n; k++) {
            if (k > first && BreakBefore(chars, k)) lastBreak = k;
            if (k > first && chars[k - 1].code == '-' && chars[k].bytes == 1 && !IsBlank(chars[k].code)) lastHyphen = k;
            if (!IsBlank(chars[k].code) && cells + chars[k].cells > maxCells) break;
            cells += chars[k].cells;
        }
        // Without a break that fits, a word wider than the box is broken after its last hyphen
        // that fits, or else cut where it overflows.
        size_t cut = lastHyphen > first ? lastHyphen : k > first ? k : first + 1;
        size_t last = k == n ? n : lastBreak > first ? lastBreak : cut;
        size_t shown = last;
        while (shown > first && IsBlank(chars[shown - 1].code)) shown--;
        int lineEnd = shown < n ? chars[shown].start : end;
        lines.push_back(TextLine{chars[first].start, lineEnd, CellsOf(chars, first, shown)});
        first = last;
    }
}
}  // namespace

int TextCells(const char* text, int start, int end, unsigned flags) {
    std::vector<Char> chars = SplitChars(text, start, end, flags);
    return CellsOf(chars, 0, chars.size());
}

std::vector<TextLine> LayOutText(const char* text, unsigned flags, int maxCells) {
    std::vector<TextLine> lines;
    if (!text || !*text) return lines;
    int length = int(std::strlen(text));
    maxCells = std::max(maxCells, 1);
    for (int start = 0; start < length;) {
        int end = length;
        if (!(flags & TextSingleLine)) {
            const char* nl = static_cast<const char*>(std::memchr(text + start, '\n', size_t(length - start)));
            if (nl) end = int(nl - text);
        }
        int contentEnd = end > start && text[end - 1] == '\r' && !(flags & TextSingleLine) ? end - 1 : end;
        if (flags & TextWordWrap && !(flags & TextSingleLine))
            WrapParagraph(text, start, contentEnd, flags, maxCells, lines);
        else lines.push_back(TextLine{start, contentEnd, TextCells(text, start, contentEnd, flags)});
        start = end + 1;
    }
    return lines;
}
