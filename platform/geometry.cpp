// Rectangle arithmetic shared by the windowing layer and the game.
#include "platform/geometry.h"
#include <algorithm>

Rect UnionRects(const Rect& a, const Rect& b) {
    if (a.Empty()) return b.Empty() ? Rect{} : b;
    if (b.Empty()) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
