// Text drawn on a canvas: single runs of characters and text boxes with alignment and wrap.
#include "platform/canvas_pixels.h"
#include "platform/cp932.h"
#include "platform/font_glyphs.h"
#include "platform/text_layout.h"
#include "platform/watch.h"
#include <algorithm>
#include <cstring>

namespace {
// Draws the glyph of one character at target position (x, y), cut to `area`.
void PutGlyph(Canvas* c, const Glyph& g, int cells, int x, int y, const Rect& area, bool underline) {
    int cw = FontCharWidth(), lh = FontLineHeight(), width = cells * cw;
    // With a line height of 16 and a leading of 2 this is row 13, counted from 0.
    int underlineRow = lh - FontLeading() - 1;  // the glyphs' last row, above the leading
    Rect box = IntersectRects(MakeRect(x, y, width, lh), area);
    if (box.Empty()) return;
    // An opaque background covers the whole clipped cell, leading included; otherwise only ink
    // pixels are written.
    if (c->textOpaque) FillTargetRect(c, box, OpaquePixel(c->textBackground));
    else BeforeWriting(c->target, box, false);
    uint32_t ink = OpaquePixel(c->textColour);
    for (int ty = box.top; ty < box.bottom; ty++) {
        // Rows count from the unclipped `y`, so a glyph at y = -3 in an area starting at 0 begins
        // with its row 3.
        uint32_t bits = g.rows[ty - y];
        // The underline replaces the glyph's own bits in that row. A 32-bit shift by 32 is
        // undefined, hence the separate case; a width of 8 gives 0xFF.
        if (underline && ty - y == underlineRow) bits = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
        if (!bits) continue;
        uint32_t* row = c->target->pixels + size_t(ty) * c->target->width;
        for (int tx = box.left; tx < box.right; tx++)
            if ((bits >> (tx - x)) & 1) row[tx] = ink;
    }
}

// A watcher is told of text painted in a window: where its ink goes, and the box it belongs in.
void TellPainted(Canvas* c, int x, int y, const char* text, int start, int end, bool mnemonic, const Rect* box) {
    if (!Watcher || !Watcher->textPainted || !c->window) return;
    // Blanks at both ends carry no ink, and a run of nothing else is not reported. The watcher
    // still gets the untrimmed text.
    int first = start, last = end;
    while (first < last && text[first] == ' ') first++;
    while (last > first && text[last - 1] == ' ') last--;
    if (first == last) return;
    const unsigned flags = mnemonic ? unsigned(TextMnemonic) : 0u;
    // For "  OK " at x = 10 with 8-pixel cells, the ink runs from 26 to 42. Passing the mnemonic
    // flag keeps a single '&' from taking a cell, as in DrawRun.
    const int cw = FontCharWidth(), left = x + TextCells(text, start, first, flags) * cw;
    const Rect ink{left, y, left + TextCells(text, first, last, flags) * cw, y + FontLineHeight()};
    Watcher->textPainted(c->window, text + start, end - start, ink, box);
}

// Draws bytes [start, end) of the text from canvas position (x, y), within target area `area`.
void DrawRun(Canvas* c, int x, int y, const char* text, int start, int end, bool mnemonic, const Rect& area) {
    int cw = FontCharWidth();
    // `area` is already in target coordinates, so the origin is added to the pen position only.
    int tx = x + c->origin.x, ty = y + c->origin.y;
    bool underlineNext = false;
    FollowLanguage();
    for (int i = start; i < end;) {
        int n = Cp932CharLength(text + i, size_t(end - i));
        unsigned char b = text[i];
        if (mnemonic && b == '&' && !underlineNext) {
            if (i + 1 < end && text[i + 1] == '&') {
                i++;  // "&&": the second one is drawn as a plain '&'
                n = 1;
            } else {
                // The mark draws nothing and does not move the pen; at the end of the run it
                // simply disappears.
                underlineNext = true;
                i++;
                continue;
            }
        }
        unsigned code = n == 2
            ? unsigned(static_cast<unsigned char>(text[i])) << 8 | static_cast<unsigned char>(text[i + 1])
            : static_cast<unsigned char>(text[i]);
        // The pen only moves right, so no later character can show. Characters left of the area
        // are still stepped through to keep the position.
        if (tx >= area.right) break;
        int cells = Cp932CharCells(text + i, n);
        PutGlyph(c, GlyphOf(code), cells, tx, ty, area, underlineNext);
        underlineNext = false;
        tx += cells * cw;
        i += n;
    }
}
}  // namespace

int CharBytes(const char* text) {
    // Returning 1 here also means the call below has two readable bytes, the second perhaps the
    // terminator.
    if (!text || !text[0]) return 1;
    return Cp932CharLength(text, 2);
}

void DrawText(Canvas* c, int x, int y, const char* text, int len) {
    if (!c || !text) return;
    // A negative `len` means up to the terminator.
    int length = len < 0 ? int(std::strlen(text)) : len;
    Rect area = DrawableArea(c);
    if (area.Empty()) return;
    TellPainted(c, x, y, text, 0, length, false, nullptr);
    DrawRun(c, x, y, text, 0, length, false, area);
}

int DrawTextBox(Canvas* c, const Rect& r, const char* text, unsigned flags) {
    if (!c || !text) return 0;
    int cw = FontCharWidth(), lh = FontLineHeight();
    std::vector<TextLine> lines = LayOutText(text, flags, r.Width() / cw);
    int height = int(lines.size()) * lh;
    int y = r.top;
    if (flags & TextSingleLine && flags & TextVCentre) y = r.top + CentredLineTop(r.Height());
    Rect area = TargetRect(c, r);
    // The height is that of the full layout, even when nothing is visible.
    if (area.Empty()) return height;
    for (const TextLine& line : lines) {
        int width = line.cells * cw, x = r.left;
        // A line wider than the box gets a negative offset and is cut at both sides: 60 pixels in
        // 40 start at -10.
        if (flags & TextCentre) x = r.left + (r.Width() - width) / 2;
        else if (flags & TextRight) x = r.right - width;
        TellPainted(c, x, y, text, line.start, line.end, flags & TextMnemonic, &r);
        DrawRun(c, x, y, text, line.start, line.end, flags & TextMnemonic, area);
        y += lh;
    }
    return height;
}

Point MeasureTextBox(int width, const char* text, unsigned flags) {
    if (!text) return Point{};
    int cw = FontCharWidth();
    // The same layout as DrawTextBox, so both agree on line breaks; empty text has no lines and
    // measures 0 by 0.
    std::vector<TextLine> lines = LayOutText(text, flags, width / cw);
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.cells * cw);
    return Point{widest, int(lines.size()) * FontLineHeight()};
}
