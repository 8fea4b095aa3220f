// Composing the screen: the desktop, the top-level windows bottom to top with their children
// inside their client areas, and the task bar, redone only where something changed.
#include <algorithm>
#include <cstring>
#include "platform/canvas_pixels.h"
#include "platform/screen.h"
#include "platform/window_state.h"

// Dirty areas are kept as a few rectangles; when there are more, the two that grow least when
// joined are joined.
constexpr int MaxDirty = 16;
static Rect Dirty[MaxDirty];
static int DirtyCount = 0;

static long long Area(const Rect& r) { return r.Empty() ? 0 : (long long)r.Width() * r.Height(); }

void MarkScreenDirty(const Rect& area) {
    if (!ScreenSurface) return;
    Rect r = IntersectRects(area, Rect{0, 0, ScreenSurface->width, ScreenSurface->height});
    if (r.Empty()) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < DirtyCount; i++) {
            if (!IntersectRects(Dirty[i], r).Empty()) {
                r = UnionRects(Dirty[i], r);
                Dirty[i] = Dirty[--DirtyCount];
                merged = true;
                break;
            }
        }
    }
    if (DirtyCount == MaxDirty) {
        int best = 0;
        long long growth = -1;
        for (int i = 0; i < DirtyCount; i++) {
            long long g = Area(UnionRects(Dirty[i], r)) - Area(Dirty[i]) - Area(r);
            if (growth < 0 || g < growth) best = i, growth = g;
        }
        Rect joined = UnionRects(Dirty[best], r);
        Dirty[best] = Dirty[--DirtyCount];
        MarkScreenDirty(joined);
        return;
    }
    Dirty[DirtyCount++] = r;
}

void MarkWindowDirty(Window* w) { MarkScreenDirty(VisibleScreenRect(w)); }

static void FillArea(Bitmap* b, const Rect& r, uint32_t pixel) {
    for (int y = r.top; y < r.bottom; y++) FillPixels(b->pixels + size_t(y) * b->width + r.left, r.Width(), pixel);
}

// Copies n surface pixels to the screen, made opaque; four at a time, which the compiler turns
// into wide loads and stores.
static void OpaqueRow(uint32_t* dst, const uint32_t* src, int n) {
    if (n <= 0) return;
    for (int b = n >> 2; b > 0; b--, dst += 4, src += 4) {
        uint32_t four[4];
        std::memcpy(four, src, sizeof four);
        for (uint32_t& v : four) v |= 0xFF000000u;
        std::memcpy(dst, four, sizeof four);
    }
    for (int b = n & 3; b > 0; b--) *dst++ = *src++ | 0xFF000000u;
}

// Copies the part of a window's surface that lies in `r` (screen coordinates, inside the
// window); hollow windows let their transparent pixels show what is below.
static void BlitSurface(Bitmap* screen, Window* w, const Rect& r, bool hollow) {
    Bitmap* s = w->surface;
    if (!s) return;
    SettleFrame(w);
    SettleBitmap(s);
    Rect in = IntersectRects(r, MakeRect(w->rect.left, w->rect.top, s->width, s->height));
    int n = in.Width();
    for (int y = in.top; y < in.bottom; y++) {
        const uint32_t* src = s->pixels + size_t(y - w->rect.top) * s->width + (in.left - w->rect.left);
        uint32_t* dst = screen->pixels + size_t(y) * screen->width + in.left;
        if (hollow) {
            for (int x = 0; x < n; x++)
                if (src[x] >> 24) dst[x] = src[x] | 0xFF000000u;
        } else {
            OpaqueRow(dst, src, n);
        }
    }
}

static void ComposeWindow(Bitmap* screen, Window* w, const Rect& clip) {
    Rect r = IntersectRects(w->rect, clip);
    if (r.Empty()) return;
    BlitSurface(screen, w, r, ClassOf(w)->hollowBackground);
    Rect inside = IntersectRects(r, w->client);
    if (inside.Empty()) return;
    for (Window* c : w->children)
        if (c->style & StyleVisible) ComposeWindow(screen, c, inside);
}

static void ComposeArea(const Rect& area) {
    Bitmap* screen = ScreenSurface;
    FillArea(screen, area,
             0xFF000000u | uint32_t(DesktopColour.r) << 16 | uint32_t(DesktopColour.g) << 8 | DesktopColour.b);
    for (Window* t : TopLevels)
        if (IsWinShown(t)) ComposeWindow(screen, t, area);
    ComposeTaskBar(screen, area);
}

void ComposeScreenNow() {
    if (!ScreenSurface) {
        DirtyCount = 0;
        return;
    }
    PaintFramesNow();
    if (DirtyCount == 0) return;
    for (int i = 0; i < DirtyCount; i++) ComposeArea(Dirty[i]);
    PresentRects(Dirty, DirtyCount);
    DirtyCount = 0;
}

// The OS window, once shown, shows every update at once. Nobody looks at the headless screen until its
// pixels are asked for, so it keeps the dirty areas (and frames) until then: the pixels come
// out the same, composed once instead of at every step of a glide.
void ComposeDirtyAreas() {
    if (ScreenIsHeadless() || !OsScreenShown()) return;
    ComposeScreenNow();
}

// The OS window first appears when the program waits, with its first screen composed.
void ComposeAtIdle() {
    if (!ScreenIsHeadless()) ShowOsScreen();
    ComposeDirtyAreas();
}

void ForgetDirtyAreas() { DirtyCount = 0; }
