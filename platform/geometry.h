// Points, rectangles and colours shared by the windowing layer and the game.
#pragma once
#include <cstdint>

// A 64-bit result brought back into the range of an int: sums and differences of coordinates
// are formed in 64 bits, so no rectangle arithmetic overflows, however far apart its numbers.
inline int SaturatedInt(long long v) {
    return v > 2147483647LL ? 2147483647 : v < -2147483648LL ? int(-2147483647 - 1) : int(v);
}

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Left and top inside, right and bottom outside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return SaturatedInt((long long)right - left); }
    int Height() const { return SaturatedInt((long long)bottom - top); }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

// Inline, as every blit and every walk over the windows asks for these.
inline Rect IntersectRects(const Rect& a, const Rect& b) {
    Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
           a.bottom < b.bottom ? a.bottom : b.bottom};
    return r.Empty() ? Rect{} : r;
}
// An empty rectangle counts as nothing.
inline Rect UnionRects(const Rect& a, const Rect& b) {
    if (a.Empty()) return b.Empty() ? Rect{} : b;
    if (b.Empty()) return a;
    return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
                a.bottom > b.bottom ? a.bottom : b.bottom};
}
inline Rect OffsetRect(const Rect& r, int dx, int dy) {
    return Rect{SaturatedInt((long long)r.left + dx), SaturatedInt((long long)r.top + dy),
                SaturatedInt((long long)r.right + dx), SaturatedInt((long long)r.bottom + dy)};
}
inline Rect MakeRect(int x, int y, int w, int h) {
    return Rect{x, y, SaturatedInt((long long)x + w), SaturatedInt((long long)y + h)};
}

// (red, green, blue); only the low eight bits of each value count.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline Rgb MakeRgb(int r, int g, int b) { return Rgb{uint8_t(r & 255), uint8_t(g & 255), uint8_t(b & 255)}; }
