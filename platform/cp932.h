// CP932 (the Shift-JIS of the program's texts) converted to and from Unicode and JIS X 0208.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
inline bool Cp932IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// True for a byte that may follow a lead byte (0x40-0x7E, 0x80-0xFC).
bool Cp932IsTrailByte(unsigned char b);
// The program's own letters with a macron (ā ī ū ē ō Ā Ī Ū Ē Ō), held in CP932's user-defined area
// at 0xF040-0xF049: true for their codes (lead × 256 + trail).
constexpr bool Cp932IsMacronLetter(unsigned code) { return code >= 0xF040 && code <= 0xF049; }
// Screen cells of a character of `bytes` bytes at text[0]: a byte a cell, but the letters with a
// macron are one cell, as narrow as the Latin letters they belong to.
inline int Cp932CharCells(const char* text, int bytes) {
    return bytes == 2 &&
            Cp932IsMacronLetter(unsigned(static_cast<unsigned char>(text[0])) << 8 |
                                static_cast<unsigned char>(text[1]))
        ? 1
        : bytes;
}
// Byte length of the character at text[0], looking at no more than `available` bytes: 2 for a
// lead byte followed by a trail byte, else 1 (0 when nothing is available).
int Cp932CharLength(const char* text, size_t available);

// Double-byte codes numbered 0 … Cp932DoubleCount − 1 (for tables indexed by character);
// -1 for a code that is not a lead byte followed by a trail byte.
constexpr int Cp932DoubleCount = 60 * 189;
int Cp932DoubleIndex(unsigned code);

// The code point of one character: `code` is a single byte (0x00-0xFF) or lead × 256 + trail.
// 0 when CP932 has no such character.
uint32_t Cp932ToUnicode(unsigned code);
// The CP932 code of a code point (single byte or lead × 256 + trail), 0 when there is none.
// The JIS forms other converters use (U+301C wave dash, U+00A5 yen sign, ...) are taken too.
unsigned UnicodeToCp932(uint32_t codePoint);

// The JIS X 0208 row and cell (1-94 each) of a double-byte code; false for codes outside the
// 94 × 94 rows (the IBM extensions 0xFA-0xFC, the user-defined area 0xF0-0xF9).
bool Cp932ToJis0208(unsigned code, int* row, int* cell);

// Whole strings. A CP932 byte without a character (or a lead byte cut off at the end) becomes
// U+FFFD; a code point without a CP932 form, or broken UTF-8, becomes '?'.
std::string Cp932ToUtf8(std::string_view text);
std::string Utf8ToCp932(std::string_view text);
// Like Utf8ToCp932, but characters with no CP932 form are left out (keyboard input).
std::string Utf8ToCp932Dropping(std::string_view text);
