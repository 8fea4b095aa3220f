// The speech balloon window (AiteTextWClass): yellow text on a navy, round-cornered field.
#include "app/app_state.h"
#include "app/settings.h"
#include "opponents/panel_state.h"
#include "platform/canvas.h"
#include "opponents/panel_procs.h"
#include "platform/window.h"

static const Rgb BalloonInk{255, 255, 0};
static const Rgb BalloonNavy{0, 0, 128};

// The corners outside the rounding show the panel's colour behind the balloon.
static void PaintBalloon(Window* w, int panel) {
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    Rect r = ClientRect(w);
    FillRect(c, r, PlayerAreaColour());
    SetPen(c, BalloonNavy, 0);
    SetBrush(c, BalloonNavy);
    DrawRoundRect(c, r, 6, 6);
    if (panel >= 0) {
        const char* text = Panels[panel].balloonText;
        Rect box{3, 3, r.Width() - 6, r.Height() - 6};
        Point size = MeasureTextBox(box.Width(), text, TextWordWrap);
        if (size.x < box.Width()) box.right = box.left + size.x;
        if (size.y < box.Height()) box.bottom = box.top + size.y;
        SetTextColour(c, BalloonInk);
        SetTextBackground(c, BalloonNavy, false);
        DrawTextBox(c, box, text, TextWordWrap);
    }
    EndPaint(w, &pi);
}

LResult BalloonProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    int panel = PanelOfWindow(w);
    switch (msg) {
    case MsgPaint: PaintBalloon(w, panel); return 0;
    case MsgEraseBackground: return 1;
    case MsgTimer:
        if (panel >= 0 && wp == WParam(panel + 1)) BalloonTick(panel);
        return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
