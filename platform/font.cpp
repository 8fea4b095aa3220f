// The text font: Japanese bitmap fonts opened through FreeType, glyphs cached per character;
// in another language its Latin letters from a bitmap font made for them.
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/font_glyphs.h"
#include "platform/system.h"
#include "platform/translate.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unistd.h>
#include <zlib.h>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// Shinonome first: a 16-pixel bitmap font made for exactly this cell grid; Unifont when it is
// missing and for the few characters it lacks (the NEC and IBM extensions). The build and the
// installation put unpacked copies of the Shinonome files beside the program: FreeType maps
// such a file and reads only what it draws, where a packed file is unpacked whole at every
// start. The packed files where Debian keeps them serve when a copy is missing or unreadable.
const char* const UnpackedFontNames[] = {"shnmk16.pcf", "shnm8x16a.pcf", "shnm8x16r.pcf"};
const FontFiles DefaultFonts = {
    "/usr/share/fonts/X11/misc/shnmk16.pcf.gz",
    "/usr/share/fonts/X11/misc/shnm8x16a.pcf.gz",
    "/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz",
    "/usr/share/fonts/opentype/unifont/unifont_jp.otf",
};
// The Latin letters of the other languages: Shinonome's half-width letters are drawn to stand
// beside kanji, tall and out to the cell's edges, so that a line of English runs together and
// touches the frames around it; Terminus is made for reading Latin text at this cell size. It
// is opened only when a catalogue's text is first drawn, so Japanese never reads it. Its
// ISO 8859-13 file holds ASCII and every letter with a macron in a tenth of the Unicode file's
// size, which would be unpacked whole at that first letter.
const char* const DefaultLetterFont = "/usr/share/fonts/X11/misc/ter-u16n_iso-8859-13.pcf.gz";
constexpr int DefaultCharWidth = 8, DefaultGlyphHeight = 16;
// Blank rows under the glyphs of every line, so that one line's kanji do not touch the next's.
constexpr int Leading = 2;

enum FaceRole { KanjiFace, LatinFace, KanaFace, UnicodeFace, LetterFace, FaceCount };
FT_Library Library = nullptr;
FT_Face Faces[FaceCount] = {};
// Compressed fonts are unpacked into memory: read through gzip, every glyph would be a seek.
std::vector<unsigned char> FaceBytes[FaceCount];
// A font file of more than this is not unpacked in one piece.
constexpr size_t MaxUnpackedFont = 16u << 20;
// A line is GlyphHeight rows of glyph with the leading below: CellHeight in all.
int CellWidth = DefaultCharWidth, GlyphHeight = DefaultGlyphHeight, CellHeight = DefaultGlyphHeight + Leading;
int Ascent = 14;
bool Tried = false, Loaded = false;
const char* Chosen = "none";

// Rendered glyphs: every single byte, and each double-byte character once it has been drawn.
Glyph SingleCache[256];
std::unique_ptr<Glyph> DoubleCache[Cp932DoubleCount];
bool GlyphsCached = false;  // some glyph has been rendered since the caches were last emptied

// The letter font's file, and whether it has been tried since the fonts were last loaded.
std::string LetterFile = DefaultLetterFont;
bool LetterTried = false;
// The cached letters were drawn for a catalogue's language (from the letter font when it opens).
bool LettersForCatalogue = false;

// With Shinonome the Unicode face serves only for the few characters Shinonome lacks: it is
// opened when the first of them is drawn, from the first of these files that opens.
std::vector<std::string> UnicodeFiles;

// The unpacked size a gzip file gives in its last four bytes (modulo 4 GiB), or 0.
size_t UnpackedSizeHint(const char* path) {
    FILE* f = OpenRegularFile(path);
    if (!f) return 0;
    unsigned char b[4];
    bool ok = std::fseek(f, -4, SEEK_END) == 0 && std::fread(b, 1, 4, f) == 4;
    std::fclose(f);
    size_t size = ok ? size_t(b[0]) | size_t(b[1]) << 8 | size_t(b[2]) << 16 | size_t(b[3]) << 24 : 0;
    return std::min(size, MaxUnpackedFont);
}

// Unpacked straight into a buffer of the size the file gives, then whatever follows that.
bool Unpack(const char* path, std::vector<unsigned char>& out) {
    size_t hint = UnpackedSizeHint(path);
    FILE* file = OpenRegularFile(path);
    if (!file) return false;
    int fd = dup(fileno(file));
    std::fclose(file);
    gzFile f = fd >= 0 ? gzdopen(fd, "rb") : nullptr;
    if (!f) {
        if (fd >= 0) close(fd);
        return false;
    }
    gzbuffer(f, 1 << 17);
    out.assign(hint, 0);
    int n = hint ? gzread(f, out.data(), unsigned(hint)) : 0;
    out.resize(n > 0 ? size_t(n) : 0);
    unsigned char chunk[65536];
    if (n >= 0)
        while ((n = gzread(f, chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + n);
    bool ok = n == 0 && !out.empty();
    gzclose(f);
    return ok;
}

FT_Face OpenFace(int role, const char* path, bool ownCharmap) {
    FT_Face face = nullptr;
    if (!path || !IsReadableRegularFile(path)) return nullptr;  // FreeType would wait on a FIFO
    std::string name = path;
    bool packed = name.size() > 3 && name.compare(name.size() - 3, 3, ".gz") == 0;
    if (packed) {
        if (!Unpack(path, FaceBytes[role]) ||
            FT_New_Memory_Face(Library, FaceBytes[role].data(), FT_Long(FaceBytes[role].size()), 0, &face) != 0)
            return nullptr;
    } else if (FT_New_Face(Library, path, 0, &face) != 0) {
        return nullptr;
    }
    if (ownCharmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    if (face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
    else FT_Set_Pixel_Sizes(face, 0, DefaultGlyphHeight);
    return face;
}

void CloseFace(int role) {
    if (Faces[role]) FT_Done_Face(Faces[role]);
    Faces[role] = nullptr;
    FaceBytes[role].clear();
}

void CloseFaces() {
    for (int role = 0; role < FaceCount; role++) CloseFace(role);
}

void ForgetGlyphs() {
    if (!GlyphsCached) return;
    GlyphsCached = false;
    for (Glyph& g : SingleCache) g.code = 0xFFFFFFFF;
    for (std::unique_ptr<Glyph>& g : DoubleCache) g.reset();
}

// The characters the letter font draws in another language: the printable ASCII and the
// letters with a macron. Katakana, kanji and the rest keep the Japanese font's glyphs.
bool IsLetter(unsigned code) { return (code > 0x20 && code < 0x7F) || Cp932IsMacronLetter(code); }

// The letter font's code of a letter: ASCII as it is, the letters with a macron where ISO 8859-13
// has them; 0 for the rest.
unsigned LetterFontCode(unsigned code) {
    static const uint16_t MacronLetters[][2] = {{0x0100, 0xC2}, {0x0101, 0xE2}, {0x0112, 0xC7}, {0x0113, 0xE7},
                                                {0x012A, 0xCE}, {0x012B, 0xEE}, {0x014C, 0xD4}, {0x014D, 0xF4},
                                                {0x016A, 0xDB}, {0x016B, 0xFB}};
    uint32_t cp = Cp932ToUnicode(code);
    if (cp < 0x80) return cp;
    for (const auto& letter : MacronLetters)
        if (letter[0] == cp) return letter[1];
    return 0;
}

void ForgetLetters() {
    for (unsigned code = 0x21; code < 0x7F; code++) SingleCache[code].code = 0xFFFFFFFF;
    for (unsigned code = 0xF040; Cp932IsMacronLetter(code); code++) DoubleCache[Cp932DoubleIndex(code)].reset();
}

// Cell metrics from the half-width face (or the Unicode one): its advance and character height,
// and the line height that adds the leading to it.
void MeasureCells(FT_Face face) {
    CellWidth = DefaultCharWidth;
    GlyphHeight = DefaultGlyphHeight;
    Ascent = 14;
    if (face) {
        FT_Size_Metrics& m = face->size->metrics;
        int height = int((m.ascender - m.descender + 63) >> 6);
        if (height > 0) GlyphHeight = std::min(height, MaxLineHeight - Leading);
        Ascent = std::clamp(int(m.ascender >> 6), 0, GlyphHeight);
    }
    CellHeight = GlyphHeight + Leading;
    if (!face) return;
    FT_UInt index = FT_Get_Char_Index(face, 'M');
    if (index && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
        int advance = int((face->glyph->advance.x + 32) >> 6);
        if (advance > 0) CellWidth = std::min(advance, MaxCellWidth);
    }
}

// A one-bit row of up to 32 pixels (its first pixel the top bit of its first byte) with pixel
// x at bit x.
uint32_t MonoRowBits(const unsigned char* row, int width) {
    uint32_t v = 0;
    for (int i = 0; i < (width + 7) / 8; i++) v |= uint32_t(row[i]) << (24 - 8 * i);
    if (width < 32) v &= ~(~0u >> width);
    v = (v >> 1 & 0x55555555u) | (v & 0x55555555u) << 1;
    v = (v >> 2 & 0x33333333u) | (v & 0x33333333u) << 2;
    v = (v >> 4 & 0x0F0F0F0Fu) | (v & 0x0F0F0F0Fu) << 4;
    return __builtin_bswap32(v);
}

// Renders glyph `index` of `face` into g, centred in a box `cells` cells wide, its baseline at
// row `baseline` of the cell.
bool Render(FT_Face face, FT_UInt index, int cells, Glyph& g, int baseline = Ascent) {
    if (!face || !index) return false;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    int boxWidth = cells * CellWidth;
    int advance = int((face->glyph->advance.x + 32) >> 6);
    int left = face->glyph->bitmap_left + std::max(0, (boxWidth - advance) / 2);
    int top = baseline - face->glyph->bitmap_top;
    bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO && bm.width <= 32;
    uint32_t box = boxWidth >= 32 ? ~0u : (1u << boxWidth) - 1;
    for (int y = 0; y < int(bm.rows); y++) {
        int cy = top + y;
        if (cy < 0 || cy >= GlyphHeight) continue;  // the leading stays blank
        const unsigned char* row = bm.buffer + y * bm.pitch;
        if (mono) {
            uint32_t bits = MonoRowBits(row, int(bm.width));
            if (left >= 0) g.rows[cy] |= left < 32 ? bits << left & box : 0;
            else g.rows[cy] |= -left < 32 ? bits >> -left & box : 0;
            continue;
        }
        for (int x = 0; x < int(bm.width); x++) {
            int cx = left + x;
            if (cx < 0 || cx >= boxWidth) continue;
            bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
            if (on) g.rows[cy] |= 1u << cx;
        }
    }
    return true;
}

void DrawEmptyBox(int cells, Glyph& g) {
    int right = cells * CellWidth - 2, top = 2, bottom = GlyphHeight - 3;
    for (int y = top; y <= bottom; y++) {
        for (int x = 1; x <= right; x++)
            if (y == top || y == bottom || x == 1 || x == right) g.rows[y] |= 1u << x;
    }
}

// A letter from the letter font, opened at the first one; its character box (ascent and
// descent) is centred in the rows of the cell, cut evenly above and below if it is taller.
bool RenderLetter(unsigned code, Glyph& g) {
    if (!LetterTried) {
        LetterTried = true;
        Faces[LetterFace] = OpenFace(LetterFace, LetterFile.c_str(), true);
    }
    FT_Face face = Faces[LetterFace];
    if (!face) return false;
    const FT_Size_Metrics& m = face->size->metrics;
    int ascent = int(m.ascender >> 6), height = int((m.ascender - m.descender + 63) >> 6);
    unsigned index = LetterFontCode(code);
    return index && Render(face, FT_Get_Char_Index(face, index), 1, g, (GlyphHeight - height) / 2 + ascent);
}

// Which face holds the character, and under which code: the JIS faces by JIS code (mapped
// from CP932 directly, so 0x8160 stays the wave dash of row 1), the others by code point.
bool RenderFromFaces(unsigned code, int cells, Glyph& g) {
    if (LettersForCatalogue && IsLetter(code) && RenderLetter(code, g)) return true;
    if (code >= 0x100) {
        int row, cell;
        if (Faces[KanjiFace] && Cp932ToJis0208(code, &row, &cell) &&
            Render(Faces[KanjiFace], FT_Get_Char_Index(Faces[KanjiFace], FT_ULong((row + 0x20) << 8 | (cell + 0x20))),
                   cells, g))
            return true;
    } else if (code >= 0xA1 && code <= 0xDF) {
        if (Render(Faces[KanaFace], Faces[KanaFace] ? FT_Get_Char_Index(Faces[KanaFace], code) : 0, cells, g))
            return true;
    } else if (code < 0x80) {
        if (Render(Faces[LatinFace], Faces[LatinFace] ? FT_Get_Char_Index(Faces[LatinFace], code) : 0, cells, g))
            return true;
    }
    uint32_t cp = Cp932ToUnicode(code);
    if (!cp) return false;
    for (const std::string& path : UnicodeFiles)
        if (!Faces[UnicodeFace]) Faces[UnicodeFace] = OpenFace(UnicodeFace, path.c_str(), false);
    UnicodeFiles.clear();
    return Faces[UnicodeFace] && Render(Faces[UnicodeFace], FT_Get_Char_Index(Faces[UnicodeFace], cp), cells, g);
}
}  // namespace

bool LoadFontFiles(const FontFiles& files, const FontFiles* fallback) {
    if (!Library && FT_Init_FreeType(&Library) != 0) Library = nullptr;
    CloseFaces();
    ForgetGlyphs();
    UnicodeFiles.clear();
    LetterTried = false;
    Tried = true;
    Loaded = false;
    Chosen = "none";
    if (!Library) return false;
    const char* const FontFiles::*paths[UnicodeFace + 1] = {&FontFiles::kanji, &FontFiles::latin, &FontFiles::kana,
                                                            &FontFiles::unicode};
    auto open = [&](int role) {
        bool ownCharmap = role == KanjiFace || role == KanaFace;
        Faces[role] = OpenFace(role, files.*paths[role], ownCharmap);
        if (!Faces[role] && fallback) Faces[role] = OpenFace(role, fallback->*paths[role], ownCharmap);
    };
    for (int role : {KanjiFace, LatinFace, KanaFace}) open(role);
    if (Faces[KanjiFace] && (Faces[LatinFace] || Faces[KanaFace])) {
        Chosen = "Shinonome";
        MeasureCells(Faces[LatinFace] ? Faces[LatinFace] : Faces[KanaFace]);
        for (const char* path : {files.unicode, fallback ? fallback->unicode : nullptr})
            if (path) UnicodeFiles.push_back(path);
        Loaded = true;
        return true;
    }
    open(UnicodeFace);
    if (Faces[UnicodeFace]) {
        Chosen = "Unifont";
        for (int role : {KanjiFace, LatinFace, KanaFace}) CloseFace(role);
        MeasureCells(Faces[UnicodeFace]);
    } else {
        CloseFaces();
        MeasureCells(nullptr);
        return false;
    }
    Loaded = true;
    return true;
}

void UseLetterFontFile(const char* path) {
    CloseFace(LetterFace);
    LetterTried = false;
    LetterFile = path ? path : "";
    ForgetLetters();
}

bool LoadFont() {
    UseLetterFontFile(DefaultLetterFont);
    std::string folder = ExecutablePath();
    folder.erase(folder.find_last_of('/') + 1);
    std::string copies[std::size(UnpackedFontNames)];
    for (size_t i = 0; i < std::size(copies); i++) copies[i] = folder + UnpackedFontNames[i];
    FontFiles besideProgram = {copies[0].c_str(), copies[1].c_str(), copies[2].c_str(), nullptr};
    if (folder.empty()) besideProgram = FontFiles{};
    if (LoadFontFiles(besideProgram, &DefaultFonts)) return true;
    std::fprintf(stderr,
                 "hanafuda: no Japanese font found (tried %s and %s); install the Debian package "
                 "xfonts-shinonome or fonts-unifont\n",
                 DefaultFonts.kanji, DefaultFonts.unicode);
    return false;
}

const char* FontName() { return Chosen; }

int FontCharWidth() {
    if (!Tried) LoadFont();
    return CellWidth;
}

int FontLineHeight() {
    if (!Tried) LoadFont();
    return CellHeight;
}

int FontLeading() {
    if (!Tried) LoadFont();
    return CellHeight - GlyphHeight;
}

int CentredLineTop(int height) { return (height - (FontLineHeight() - FontLeading())) / 2; }

void FollowLanguage() {
    if (bool catalogue = CurrentCatalogue() != nullptr; catalogue != LettersForCatalogue) {
        LettersForCatalogue = catalogue;
        ForgetLetters();
    }
}

const Glyph& GlyphOf(unsigned code) {
    if (!Tried) LoadFont();
    static Glyph spare;  // codes outside CP932's double-byte range, drawn each time
    Glyph* slot = &spare;
    if (code < 0x100) {
        slot = &SingleCache[code];
    } else if (int index = Cp932DoubleIndex(code); index >= 0) {
        if (!DoubleCache[index]) DoubleCache[index].reset(new Glyph);
        slot = DoubleCache[index].get();
    }
    Glyph& g = *slot;
    if (g.code == code) return g;
    GlyphsCached = true;
    g = Glyph{};
    g.code = code;
    int cells = code < 0x100 || Cp932IsMacronLetter(code) ? 1 : 2;
    bool blank = code == 0x20 || code == 0x8140 || code < 0x20;
    if (!blank && (!Loaded || !RenderFromFaces(code, cells, g))) DrawEmptyBox(cells, g);
    return g;
}
