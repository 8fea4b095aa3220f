// Inside the layer only: the loaded font's glyphs, rendered into character cells.
#pragma once
#include <cstdint>

// Limits of a character cell: a double-byte character is two cells of FontCharWidth().
constexpr int MaxCellWidth = 16;
constexpr int MaxLineHeight = 32;

// A character's pixels in its cell(s): bit x of rows[y] is the pixel (x, y) from the top left.
struct Glyph {
    unsigned code = 0xFFFFFFFF;  // single byte, or lead × 256 + trail
    uint32_t rows[MaxLineHeight] = {};
};
// The glyph of a CP932 code; characters the font lacks come back as an empty box. The letters
// are those of the language FollowLanguage last found.
const Glyph& GlyphOf(unsigned code);
// Takes the letters of the language in use from here on: after a change of language the letters
// drawn before it are drawn anew, from the other font. Text drawing calls it before each run of
// text, once rather than for every character.
void FollowLanguage();

// The font files LoadFont tries. Null entries are skipped. Tests point them elsewhere.
struct FontFiles {
    const char* kanji;    // JIS X 0208-indexed bitmap font (PCF)
    const char* latin;    // ISO 8859-1-indexed half-width font
    const char* kana;     // JIS X 0201-indexed half-width font (katakana 0xA1-0xDF)
    const char* unicode;  // Unicode-indexed font for everything, and for what the others lack
};
// Each font that cannot be opened from `files` is tried from `fallback`, when given.
bool LoadFontFiles(const FontFiles& files, const FontFiles* fallback = nullptr);
// The Latin font the letters of a catalogue's language are drawn from (a bitmap font made for the
// same cell, indexed by ISO 8859-13), opened when the first of them is drawn; when it cannot be
// opened they keep the Japanese font's letters. LoadFont chooses Terminus; tests point it elsewhere.
void UseLetterFontFile(const char* path);
// Which font LoadFont settled on, for messages: "Shinonome", "Unifont" or "none".
const char* FontName();
