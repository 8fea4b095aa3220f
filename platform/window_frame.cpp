// Window frames drawn by the layer: borders, the caption with its icon, minimise and close
// boxes, the menu bar strip; and which part of a frame a point is on.
#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/menu_bar.h"
#include "platform/text_walk.h"
#include "platform/window_state.h"
#include <algorithm>
#include <string>

static const Rgb Face{192, 192, 192}, Light{255, 255, 255}, Shadow{128, 128, 128}, Dark{0, 0, 0};
static const Rgb ActiveCaption{0, 0, 128}, InactiveCaption{128, 128, 128};
static const Rgb ActiveCaptionText{255, 255, 255}, InactiveCaptionText{192, 192, 192};

constexpr int BoxWidth = 16;
constexpr int SmallIcon = 16;
constexpr int SizingCorner = 16;  // along an edge this far from a corner, both edges are dragged

// The caption boxes in surface coordinates (the outer rectangle's corner at 0, 0).
static Rect LocalBox(Window* w, HitPart box) {
    FrameInsets f = FrameOf(w);
    if (!f.caption) return Rect{};
    int width = w->rect.Width();
    int h = f.caption - 6;
    int right = width - f.border - 2;
    if (w->style & StyleSysMenu) {
        if (box == HitCloseBox) return MakeRect(right - BoxWidth, f.border + 3, BoxWidth, h);
        right -= BoxWidth + 2;
    }
    if ((w->style & StyleMinimiseBox) && box == HitMinimiseBox && !w->parent)
        return MakeRect(right - BoxWidth, f.border + 3, BoxWidth, h);
    return Rect{};
}

Rect CaptionBoxRect(Window* w, HitPart box) {
    Rect r = LocalBox(w, box);
    return r.Empty() ? r : OffsetRect(r, w->rect.left, w->rect.top);
}

HitPart FrameHitTest(Window* w, Point p) {
    if (!w->rect.Contains(p)) return HitNowhere;
    if (w->client.Contains(p)) return HitClient;
    FrameInsets f = FrameOf(w);
    int x = p.x - w->rect.left, y = p.y - w->rect.top;
    int width = w->rect.Width(), height = w->rect.Height();
    if (w->style & StyleSizingBorder) {
        bool left = x < f.border, right = x >= width - f.border;
        bool top = y < f.border, bottom = y >= height - f.border;
        if (top || bottom) {
            left = x < SizingCorner;
            right = x >= width - SizingCorner;
        }
        if (left || right) {
            top = top || y < SizingCorner;
            bottom = bottom || y >= height - SizingCorner;
        }
        if (top && left) return HitTopLeft;
        if (top && right) return HitTopRight;
        if (bottom && left) return HitBottomLeft;
        if (bottom && right) return HitBottomRight;
        if (left) return HitLeft;
        if (right) return HitRight;
        if (top) return HitTop;
        if (bottom) return HitBottom;
    }
    Point local{x, y};
    if (f.caption && y >= f.border && y < f.border + f.caption) {
        if (LocalBox(w, HitCloseBox).Contains(local)) return HitCloseBox;
        if (LocalBox(w, HitMinimiseBox).Contains(local)) return HitMinimiseBox;
        if ((w->style & StyleSysMenu) && x < f.border + 2 + SmallIcon) return HitSysMenuBox;
        return HitCaption;
    }
    if (f.menu && y >= f.border + f.caption && y < f.top) return HitMenuBar;
    return HitBorder;
}

static void Edge3d(Canvas* c, const Rect& r, Rgb topLeft, Rgb bottomRight) {
    FillRect(c, Rect{r.left, r.top, r.right, r.top + 1}, topLeft);
    FillRect(c, Rect{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    FillRect(c, Rect{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillRect(c, Rect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

static Rect Inset(const Rect& r, int n) { return Rect{r.left + n, r.top + n, r.right - n, r.bottom - n}; }

// A raised (or, pressed, sunken) grey border of `thickness` around the inside of r.
static void RaisedBorder(Canvas* c, const Rect& r, int thickness, bool pressed) {
    for (int i = 2; i < thickness; i++) FrameRect(c, Inset(r, i), Face);
    if (pressed) {
        Edge3d(c, r, Dark, Light);
        Edge3d(c, Inset(r, 1), Shadow, Face);
    } else {
        Edge3d(c, r, Face, Dark);
        Edge3d(c, Inset(r, 1), Light, Shadow);
    }
}

// The glyphs of the boxes, one string per row, 'x' for a dark pixel.
static const char* const CloseGlyph[] = {"xx    xx", " xx  xx ", "  xxxx  ", "   xx   ",
                                         "  xxxx  ", " xx  xx ", "xx    xx"};
static const char* const MinimiseGlyph[] = {"xxxxxx", "xxxxxx"};

static void DrawGlyph(Canvas* c, const char* const* rows, int count, int x, int y, Rgb colour) {
    for (int j = 0; j < count; j++)
        for (int i = 0; rows[j][i]; i++)
            if (rows[j][i] == 'x') FillRect(c, MakeRect(x + i, y + j, 1, 1), colour);
}

static void PaintBox(Window* w, Canvas* c, HitPart box) {
    Rect r = LocalBox(w, box);
    if (r.Empty()) return;
    bool pressed = w->pressedBox == box;
    FillRect(c, r, Face);
    RaisedBorder(c, r, 2, pressed);
    int shift = pressed ? 1 : 0;
    if (box == HitCloseBox)
        DrawGlyph(c, CloseGlyph, 7, r.left + (r.Width() - 8) / 2 + shift, r.top + (r.Height() - 7) / 2 + shift, Dark);
    else DrawGlyph(c, MinimiseGlyph, 2, r.left + (r.Width() - 6) / 2 + shift, r.bottom - 5 + shift, Dark);
}

// The caption bar's room for the text, in the window's own coordinates: after the icon, before
// the boxes.
static Rect CaptionTextRoom(Window* w, const FrameInsets& f) {
    Rect bar{f.border, f.border, w->rect.Width() - f.border, f.border + f.caption};
    int x = bar.left + 2;
    const WindowClass* wc = ClassOf(w);
    if (wc->icon && (w->style & StyleSysMenu)) x += SmallIcon + 2;
    int right = bar.right - 2;
    if (!LocalBox(w, HitCloseBox).Empty()) right = LocalBox(w, HitCloseBox).left - 2;
    if (!LocalBox(w, HitMinimiseBox).Empty()) right = LocalBox(w, HitMinimiseBox).left - 2;
    return Rect{x, bar.top, right, bar.bottom};
}

int CaptionTextWidth(Window* w) {
    FrameInsets f = FrameOf(w);
    return f.caption ? std::max(0, CaptionTextRoom(w, f).Width() - 2) : 0;
}

// A caption wider than its room ends in "..." after the last whole character that leaves room
// for it (and without the blanks before it), rather than in a letter cut in half.
static std::string FittedCaption(const std::string& text, int room) {
    auto width = [](const std::string& t) { return MeasureTextBox(0, t.c_str(), TextSingleLine).x; };
    if (width(text) <= room) return text;
    std::string fitted;
    for (size_t at = 0; at < text.size();) {
        size_t bytes = static_cast<size_t>(CharBytesAt(text.c_str() + at));
        std::string longer = fitted + text.substr(at, bytes);
        if (width(longer + "...") > room) break;
        fitted = longer;
        at += bytes;
    }
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    return fitted + "...";
}

static void PaintCaption(Window* w, Canvas* c, const FrameInsets& f) {
    int width = w->rect.Width();
    Rect bar{f.border, f.border, width - f.border, f.border + f.caption};
    bool active = TopLevelOf(w) == ActiveWin();
    FillRect(c, bar, active ? ActiveCaption : InactiveCaption);
    const Rect room = CaptionTextRoom(w, f);
    const WindowClass* wc = ClassOf(w);
    if (wc->icon && (w->style & StyleSysMenu))
        StretchBitmap(c, wc->icon, MakeRect(bar.left + 2, bar.top + (f.caption - SmallIcon) / 2, SmallIcon, SmallIcon),
                      true);
    Rect keep = c->clip;
    c->clip = IntersectRects(keep, room);
    c->textColour = active ? ActiveCaptionText : InactiveCaptionText;
    c->textOpaque = false;
    const std::string text = FittedCaption(w->text, std::max(0, room.Width() - 2));
    DrawText(c, room.left + 2, bar.top + CentredLineTop(f.caption), text.c_str());
    c->clip = keep;
    PaintBox(w, c, HitMinimiseBox);
    PaintBox(w, c, HitCloseBox);
}

// Only the frame's painting draws outside the client area. The border and the menu bar depend
// on nothing but the surface (with its size): the style and the icon stay as they are for a
// window's life, and the menu bar's titles change only with the language, which forgets the
// frame shown (RetranslateMenus). The caption bar, which covers all it draws on, depends
// besides on whether its window is active, the caption box held down and the caption text. So
// on a surface whose frame was painted, only a caption that would look otherwise is painted.
void PaintFrame(Window* w) {
    w->frameDirty = false;
    if (!w->surface) return;
    FrameInsets f = FrameOf(w);
    if (f.top == 0 && f.border == 0) return;
    Window::FrameLook look{w->surfaceSerial, w->textSerial, w->pressedBox, TopLevelOf(w) == ActiveWin()};
    Canvas c;
    c.target = w->surface;
    c.clip = Rect{0, 0, w->surface->width, w->surface->height};
    bool painted = !w->frameUnset && w->frameShown.surface == look.surface;
    if (painted) {
        if (f.caption && !(look == w->frameShown)) PaintCaption(w, &c, f);
        w->frameShown = look;
        MarkScreenDirty(IntersectRects(w->rect, VisibleScreenRect(w)));
        return;
    }
    w->frameShown = look;
    w->frameUnset = false;  // the frame below sets every pixel around the client area
    Rect all{0, 0, w->rect.Width(), w->rect.Height()};
    if (f.border == 1) FrameRect(&c, all, Dark);
    else if (f.border > 1) RaisedBorder(&c, all, f.border, false);
    if (f.caption) PaintCaption(w, &c, f);
    if (f.menu) {
        Rect bar{f.border, f.border + f.caption, all.right - f.border, f.top};
        FillRect(&c, bar, Face);
        PaintMenuBar(w, &c, bar);
    }
    MarkScreenDirty(IntersectRects(w->rect, VisibleScreenRect(w)));
}
