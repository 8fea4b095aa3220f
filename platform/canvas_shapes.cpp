// Rectangles, round rectangles and lines drawn with a canvas's pen and brush.
#include "platform/canvas_pixels.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The run of pixels of row y inside a rectangle whose corners are quarter ellipses of
// ellipseW × ellipseH; false when the row misses the shape. Pixel centres decide.
bool RoundRectSpan(const Rect& r, int ellipseW, int ellipseH, int y, int* x0, int* x1) {
    if (r.Empty() || y < r.top || y >= r.bottom) return false;
    double rx = std::min(std::max(ellipseW, 0), r.Width()) / 2.0;
    double ry = std::min(std::max(ellipseH, 0), r.Height()) / 2.0;
    double cy = y + 0.5, dy = 0;
    if (cy < r.top + ry) dy = r.top + ry - cy;
    else if (cy > r.bottom - ry) dy = cy - (r.bottom - ry);
    double dx = rx;
    if (dy > 0 && ry > 0) dx = rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry)));
    *x0 = int(std::ceil(r.left + rx - dx - 0.5));
    *x1 = int(std::floor(r.right - rx + dx - 0.5)) + 1;
    return *x1 > *x0;
}

// A round rectangle: an outline penWidth thick in the pen colour, the inside in the brush.
// A plain rectangle is one whose ellipse is 0 × 0.
void DrawShape(Canvas* c, const Rect& r, int ellipseW, int ellipseH) {
    if (!c || r.Empty()) return;
    int pw = std::min(c->penWidth, 1 << 14);
    Rect inner{r.left + pw, r.top + pw, r.right - pw, r.bottom - pw};
    int innerW = std::max(ellipseW - 2 * pw, 0), innerH = std::max(ellipseH - 2 * pw, 0);
    uint32_t pen = OpaquePixel(c->pen), brush = OpaquePixel(c->brush);
    Rect area = OffsetRect(DrawableArea(c), -c->origin.x, -c->origin.y);
    int yEnd = std::min(r.bottom, area.bottom);
    for (int y = std::max(r.top, area.top); y < yEnd; y++) {
        int ox0, ox1, ix0, ix1;
        if (!RoundRectSpan(r, ellipseW, ellipseH, y, &ox0, &ox1)) continue;
        bool hasInner = RoundRectSpan(inner, innerW, innerH, y, &ix0, &ix1);
        if (!hasInner) ix0 = ix1 = ox1;
        if (pw > 0) {
            FillSpan(c, y, ox0, ix0, pen);
            FillSpan(c, y, ix1, ox1, pen);
        }
        if (hasInner && !c->hollowBrush) FillSpan(c, y, ix0, ix1, brush);
    }
}

// Cuts a line far outside the canvas down to the part near it (Liang-Barsky), so that a wild
// coordinate costs no more than a line across the canvas. False when nothing is left.
bool CutLineNear(const Rect& area, Point& from, Point& to) {
    constexpr long long Reach = 1 << 16;
    auto far = [&](Point p) {
        return p.x < area.left - Reach || p.x > area.right + Reach || p.y < area.top - Reach ||
            p.y > area.bottom + Reach;
    };
    if (!far(from) && !far(to)) return true;
    double x0 = from.x, y0 = from.y, dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    double t0 = 0, t1 = 1;
    // clang-format off
    const double edges[4][2] = {{-dx, x0 - (area.left - 64.0)}, {dx, area.right + 64.0 - x0},
                                {-dy, y0 - (area.top - 64.0)}, {dy, area.bottom + 64.0 - y0}};
    // clang-format on
    for (const auto& e : edges) {
        if (e[0] == 0) {
            if (e[1] < 0) return false;
        } else {
            double t = e[1] / e[0];
            if (e[0] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    from = Point{int(std::lround(x0 + t0 * dx)), int(std::lround(y0 + t0 * dy))};
    to = Point{int(std::lround(x0 + t1 * dx)), int(std::lround(y0 + t1 * dy))};
    return true;
}
}  // namespace

void FillRect(Canvas* c, const Rect& r, Rgb colour) {
    if (!c) return;
    FillTargetRect(c, TargetRect(c, r), OpaquePixel(colour));
}

void FrameRect(Canvas* c, const Rect& r, Rgb colour) {
    if (!c || r.Empty()) return;
    FillRect(c, Rect{r.left, r.top, r.right, r.top + 1}, colour);
    FillRect(c, Rect{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    FillRect(c, Rect{r.left, r.top, r.left + 1, r.bottom}, colour);
    FillRect(c, Rect{r.right - 1, r.top, r.right, r.bottom}, colour);
}

void DrawRectangle(Canvas* c, const Rect& r) { DrawShape(c, r, 0, 0); }

void DrawRoundRect(Canvas* c, const Rect& r, int ellipseW, int ellipseH) { DrawShape(c, r, ellipseW, ellipseH); }

// Bresenham's line, each point a square of the pen's width centred on it.
void DrawLine(Canvas* c, Point from, Point to) {
    if (!c || c->penWidth <= 0) return;
    Rect area = OffsetRect(DrawableArea(c), -c->origin.x, -c->origin.y);
    if (area.Empty() || !CutLineNear(area, from, to)) return;
    uint32_t pen = OpaquePixel(c->pen);
    int w = std::min(c->penWidth, 1 << 14), half = (w - 1) / 2;
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    if (dx == 0 || dy == 0) {  // a straight line's squares make one rectangle
        if (from == to) return;
        int x0 = sx > 0 ? from.x : to.x + (dx ? 1 : 0), x1 = sx > 0 ? to.x - (dx ? 1 : 0) : from.x;
        int y0 = sy > 0 ? from.y : to.y + (dy ? 1 : 0), y1 = sy > 0 ? to.y - (dy ? 1 : 0) : from.y;
        FillTargetRect(c, TargetRect(c, Rect{x0 - half, y0 - half, x1 - half + w, y1 - half + w}), pen);
        return;
    }
    int err = dx + dy, x = from.x, y = from.y;
    while (x != to.x || y != to.y) {
        FillTargetRect(c, TargetRect(c, Rect{x - half, y - half, x - half + w, y - half + w}), pen);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}
