// The speech balloon window (AiteTextWClass): yellow text on a navy, round-cornered field.
#include <cstring>

#include "state/app_state.h"
#include "state/settings.h"
#include "opponents/panel_state.h"
#include "platform/canvas.h"
#include "opponents/panel_procs.h"
#include "platform/window.h"
#include "table/panel_geometry.h"
#include "table/window_set.h"

static const Rgb BalloonInk{255, 255, 0};
static const Rgb BalloonNavy{0, 0, 128};

// What a balloon's pixels are drawn from: its text and the panel's colour, at this size on this
// surface. The paint fills the whole client area first, so the look alone decides every pixel.
namespace {
struct BalloonLook {
    char text[BalloonTextSize] = {};
    Rgb colour;
    Rect client;
    unsigned surface = 0;
    bool operator==(const BalloonLook& o) const {
        return std::strcmp(text, o.text) == 0 && colour == o.colour && client == o.client && surface == o.surface;
    }
};
}  // namespace

static BalloonLook Shown[PanelCount];  // what every pixel of each balloon shows, when ShownWhole
static bool ShownWhole[PanelCount];

static BalloonLook CurrentLook(Window* w, int panel) {
    BalloonLook look;
    std::memcpy(look.text, Panels[panel].balloonText, sizeof look.text);
    look.text[BalloonTextSize - 1] = 0;
    look.colour = PlayerAreaColour();
    look.client = ClientRect(w);
    look.surface = WinSurfaceSerial(w);
    return look;
}

static bool IsBalloon(Window* w, int panel) { return panel >= 0 && w == SpeechBalloon[panel]; }

bool BalloonShowsItsText(Window* w) {
    int panel = PanelOfWindow(w);
    return IsBalloon(w, panel) && ShownWhole[panel] && CurrentLook(w, panel) == Shown[panel];
}

// The corners outside the rounding show the panel's colour behind the balloon.
static void DrawBalloon(Canvas* c, const Rect& r, int panel) {
    FillRect(c, r, PlayerAreaColour());
    SetPen(c, BalloonNavy, 0);
    SetBrush(c, BalloonNavy);
    DrawRoundRect(c, r, 6, 6);
    if (panel >= 0) {
        const char* text = Panels[panel].balloonText;
        Rect box = BalloonTextBox(r.Width(), r.Height());
        Point size = MeasureTextBox(box.Width(), text, TextWordWrap);
        if (size.x < box.Width()) box.right = box.left + size.x;
        if (size.y < box.Height()) box.bottom = box.top + size.y;
        SetTextColour(c, BalloonInk);
        SetTextBackground(c, BalloonNavy, false);
        DrawTextBox(c, box, text, TextWordWrap);
    }
}

// A paint of the look the balloon shows already draws nothing.
static void PaintBalloon(Window* w, int panel) {
    bool known = IsBalloon(w, panel);
    BalloonLook look;
    if (known) look = CurrentLook(w, panel);
    bool same = known && ShownWhole[panel] && look == Shown[panel];
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    if (!same) {
        DrawBalloon(c, ClientRect(w), panel);
        if (known) {
            Shown[panel] = look;
            ShownWhole[panel] = pi.area == ClientRect(w);
        }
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
