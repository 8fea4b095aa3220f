// The static control: text aligned left, centred or right (word-wrapped), a bordered box, an icon.
#include "platform/control_look.h"
#include "platform/control_state.h"
#include "platform/dialog_state.h"

namespace {

// Paints one of two things according to the window style: a centred bitmap, or a label with an
// optional frame. StaticProc keeps the image pointer in this state and asks for a repaint when
// image or text changes; Paint reads everything else from the window each time.
struct StaticState {
    Bitmap* image = nullptr;
};

StaticState* StateOf(Window* w) { return ControlStateOf<StaticState>(w); }

void Paint(Window* w) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    unsigned style = WinStyle(w);
    Rect r = ClientRect(w);
    FillRect(c, r, ColourFace);
    if (style & StaticIcon) {
        if (Bitmap* b = StateOf(w)->image)
            DrawBitmap(c, b, (r.Width() - b->width) / 2, (r.Height() - b->height) / 2, true);
        EndPaint(w, &info);
        return;
    }
    if (style & StaticFrame) {
        FrameRect(c, r, ColourDark);
        // Shrinks the area by the frame's one pixel so the text stays inside the line.
        r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    unsigned flags = TextWordWrap | ((style & StaticNoPrefix) ? 0u : unsigned(TextMnemonic));
    // Centring wins when both alignment styles are set; with neither, no alignment flag is added.
    if (style & StaticCentre) flags |= TextCentre;
    else if (style & StaticRight) flags |= TextRight;
    DrawLabel(c, r, WinText(w), flags, IsWinEnabled(w));
    EndPaint(w, &info);
}

}  // namespace

LResult StaticProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (KeepControlState<StaticState>(w, msg)) return 0;
    StaticState* s = StateOf(w);
    if (!s) return DefaultWindowProc(w, msg, wp, lp);
    switch (msg) {
    case MsgPaint: Paint(w); return 0;
    case ControlSetImage:
        // Only the pointer is kept, and destroying the control doesn't free the bitmap, so it must
        // outlive its use here.
        s->image = reinterpret_cast<Bitmap*>(lp);
        InvalidateWin(w, nullptr, true);
        return 0;
    case ControlTextChanged: InvalidateWin(w, nullptr, true); return 0;
    case ControlWantsKey: return 0;
    default: return DefaultWindowProc(w, msg, wp, lp);
    }
}
