// The task bar: a strip along the bottom of the screen with a button per minimised top-level
// window; a click on a button restores its window.
#include <algorithm>
#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/window_state.h"

constexpr int ButtonWidth = 160;
constexpr int ButtonGap = 2;

static Bitmap* Strip = nullptr;  // the task bar as last painted
static bool StripDirty = true;

Rect TaskBarRect() {
    int h = GetMetric(MetricTaskBarHeight);
    return Rect{0, ScreenPixelsHigh - h, ScreenPixelsWide, ScreenPixelsHigh};
}

// Both marks are needed: the dirty area alone would have ComposeTaskBar copy the old strip again,
// and StripDirty alone brings no composing.
void MarkTaskBarDirty() {
    StripDirty = true;
    MarkScreenDirty(TaskBarRect());
}

// The minimised windows in the order they were minimised, each with its button.
static int Buttons(Window** out, Rect* rects, int max) {
    Rect bar = TaskBarRect();
    int n = 0;
    for (Window& w : WindowTable)
        if (w.alive && !w.destroying && !w.parent && w.minimised && (w.style & StyleVisible) && n < max) out[n++] = &w;
    std::sort(out, out + n, [](Window* a, Window* b) { return a->minimiseOrder < b->minimiseOrder; });
    for (int i = 0; i < n; i++) {
        // Each button starts 162 pixels after the one before: the first spans x 2 to 162, the
        // second 164 to 324.
        int x = ButtonGap + i * (ButtonWidth + ButtonGap);
        rects[i] = Rect{x, bar.top + 3, x + ButtonWidth, bar.bottom - 2};
    }
    return n;
}

// Takes its rectangles from Buttons, as PaintStrip does, so a click finds the button drawn there;
// a point on none of them gives null.
Window* TaskBarButtonAt(Point p) {
    Window* ws[64];
    Rect rs[64];
    int n = Buttons(ws, rs, 64);
    for (int i = 0; i < n; i++)
        if (rs[i].Contains(p)) return ws[i];
    return nullptr;
}

static void PaintStrip() {
    Rect bar = TaskBarRect();
    if (!Strip || Strip->width != bar.Width() || Strip->height != bar.Height()) {
        DestroyBitmap(Strip);
        Strip = CreateBitmap(std::max(bar.Width(), 1), std::max(bar.Height(), 1));
        // StripDirty stays set here, so the next ComposeTaskBar that touches the bar tries again.
        if (!Strip) return;
    }
    Canvas c;
    c.target = Strip;
    c.clip = Rect{0, 0, Strip->width, Strip->height};
    const Rgb face{192, 192, 192}, light{255, 255, 255}, shadow{128, 128, 128}, dark{0, 0, 0};
    FillRect(&c, c.clip, face);
    FillRect(&c, Rect{0, 1, Strip->width, 2}, light);
    Window* ws[64];
    Rect rs[64];
    int n = Buttons(ws, rs, 64);
    for (int i = 0; i < n; i++) {
        // Buttons gives screen coordinates, while row 0 of the strip is bar.top on the screen;
        // after the shift a button's top is row 3.
        Rect r = OffsetRect(rs[i], 0, -bar.top);
        FillRect(&c, Rect{r.left, r.top, r.right, r.top + 1}, light);
        FillRect(&c, Rect{r.left, r.top, r.left + 1, r.bottom}, light);
        FillRect(&c, Rect{r.left, r.bottom - 1, r.right, r.bottom}, dark);
        FillRect(&c, Rect{r.right - 1, r.top, r.right, r.bottom}, dark);
        FillRect(&c, Rect{r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, shadow);
        int x = r.left + 4;
        if (Bitmap* icon = ClassOf(ws[i])->icon) {
            StretchBitmap(&c, icon, MakeRect(x, r.top + (r.Height() - 16) / 2, 16, 16), true);
            x += 20;
        }
        // Keeps a long title inside its button: the text starts 4 pixels in, or 24 after an icon,
        // and is cut 4 pixels before the right edge. The whole strip must be the clip again before
        // the next button, or its edges would not be drawn.
        c.clip = Rect{x, r.top, r.right - 4, r.bottom};
        c.textColour = dark;
        c.textOpaque = false;
        DrawText(&c, x, r.top + CentredLineTop(r.Height()), ws[i]->text.c_str());
        c.clip = Rect{0, 0, Strip->width, Strip->height};
    }
    StripDirty = false;
}

void ComposeTaskBar(Bitmap* screen, const Rect& area) {
    Rect bar = TaskBarRect();
    Rect r = IntersectRects(area, bar);
    if (r.Empty()) return;
    // The strip is painted whole even when the area covers part of it, so later calls can copy any
    // part until something marks it dirty.
    if (StripDirty || !Strip) PaintStrip();
    if (!Strip) return;
    for (int y = r.top; y < r.bottom; y++)
        std::copy_n(Strip->pixels + size_t(y - bar.top) * Strip->width + (r.left - bar.left), r.Width(),
                    screen->pixels + size_t(y) * screen->width + r.left);
}

void ForgetTaskBar() {
    DestroyBitmap(Strip);
    Strip = nullptr;
    StripDirty = true;
}
