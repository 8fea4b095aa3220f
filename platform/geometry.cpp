// Rectangle arithmetic shared by the windowing layer and the game.
#include "platform/geometry.h"
#include <algorithm>

Rect IntersectRects(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.Empty() ? Rect{} : r;
}

Rect UnionRects(const Rect& a, const Rect& b) {
    if (a.Empty()) return b.Empty() ? Rect{} : b;
    if (b.Empty()) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

Rect OffsetRect(const Rect& r, int dx, int dy) {
    return Rect{SaturatedInt((long long)r.left + dx), SaturatedInt((long long)r.top + dy),
                SaturatedInt((long long)r.right + dx), SaturatedInt((long long)r.bottom + dy)};
}
