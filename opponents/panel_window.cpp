// The opponent panel (AiteWClass): a character's name, face, cards, dice and balloon.
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "opponents/panel_state.h"
#include "opponents/panel_procs.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "rules/dealer.h"
#include "table/capture_dialog.h"
#include "table/card_picture.h"
#include "table/keyboard_move.h"
#include "table/window_set.h"

// Panels paint their contents for every chosen opponent while a month is dealt and while the
// human sits one out; otherwise only the two panels of the month's players.
static bool PanelPaints(int k) {
    if (GameMode < ModeSeated || (GameMode == ModeStockEmpty && HumanPlays == 0)) return k < ChosenCount;
    return k < 2;
}

// While the month is dealt the panel shows a row of seven card backs; once the players are
// seated, also the two dice its character threw for the dealer when dice decided it.
static bool ShowsCardBacks(int k) {
    return k >= 0 && PanelPaints(k) && (GameMode == ModeDealing || GameMode == ModeSeated);
}

static bool ShowsDice(int k) { return GameMode == ModeSeated && k < 2 && (MonthIndex == 0 || ChosenCount > 2); }

static int BackStep(const Rect& client) {
    int step = (client.Width() - 6 - 2 * CardWidth - 2 * BorderHeight) / 7;
    return step < 0 ? 1 : step;
}

// What a panel's own pixels are drawn from: its colour, the row of backs with the dice, at this
// size on this surface. The cards, the face and the balloon are windows of their own above it.
namespace {
struct PanelLook {
    Rgb colour;
    Rect client;
    unsigned surface = 0;
    const Bitmap* back = nullptr;  // null: no row of backs
    bool scaled = false;
    int cardWidth = 0, cardHeight = 0;
    const Bitmap* dice[2] = {};
    int charWidth = 0, lineHeight = 0, iconWidth = 0;
    bool operator==(const PanelLook&) const = default;
};
}  // namespace

static PanelLook CurrentLook(Window* w, int k) {
    PanelLook look;
    look.colour = PlayerAreaColour();
    look.client = ClientRect(w);
    look.surface = WinSurfaceSerial(w);
    if (ShowsCardBacks(k)) {
        look.back = CurrentCardBack();
        look.scaled = ScaledCards;
        look.cardWidth = CardWidth;
        look.cardHeight = CardHeight;
        if (ShowsDice(k)) {
            for (int i = 0; i < 2; ++i) {
                int v = DiceRoll[k + 1][i];
                look.dice[i] = v >= 0 && v < 6 ? DiceIcons[v + 1] : nullptr;
            }
        }
        look.charWidth = CharWidth;
        look.lineHeight = LineHeight;
        look.iconWidth = IconWidth;
    }
    return look;
}

// The look every client pixel of each panel shows, when ShownWhole; a paint of the same look
// neither erases nor draws.
static PanelLook Shown[PanelCount];
static bool ShownWhole[PanelCount];
static bool DrawingLeftOut = false;  // the paint under way draws what is shown already
static bool ErasedWhole = false;     // the paint under way has erased the whole client area

bool PanelShowsItsLook(Window* w) {
    int k = PanelOfWindow(w);
    return k >= 0 && w == OpponentPanel[k] && ShownWhole[k] && CurrentLook(w, k) == Shown[k];
}

static void PaintPanel(Window* w, int k) {
    bool known = k >= 0 && w == OpponentPanel[k];
    PanelLook look = known ? CurrentLook(w, k) : PanelLook{};
    DrawingLeftOut = known && ShownWhole[k] && look == Shown[k];
    ErasedWhole = false;
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    if (!DrawingLeftOut) {
        if (ShowsCardBacks(k)) {
            Rect r = ClientRect(w);
            int step = BackStep(r);
            for (int i = 0; i < 7; ++i)
                DrawCardPicture(c, CurrentCardBack(), 2 + i * step, r.Height() - CardHeight - 2);
            if (ShowsDice(k)) {
                for (int i = 0; i < 2; ++i) {
                    int v = DiceRoll[k + 1][i];
                    if (v >= 0 && v < 6 && DiceIcons[v + 1])
                        DrawBitmap(c, DiceIcons[v + 1], 2 * CharWidth + i * (IconWidth + 10), LineHeight, true);
                }
            }
        }
        if (known) {
            Shown[k] = look;
            ShownWhole[k] = ErasedWhole;
        }
    }
    EndPaint(w, &pi);
    DrawingLeftOut = false;
}

static void ErasePanel(Window* w, Canvas* c) {
    if (DrawingLeftOut) return;
    Rect client = ClientRect(w);
    ErasedWhole = CanvasClip(c) == client;
    FillRect(c, client, PlayerAreaColour());
}

static bool PanelRemembers(int k) { return k < 2 && (GameMode == ModePlaying || GameMode == ModeStockEmpty); }

static void PanelSized(Window* w, int k) {
    PlaceFace(k);
    if (PanelRemembers(k)) {
        LayOutPanelCards(k + 1);
        RememberWindowRect(MemoryPanel0 + k, WinRect(w));
    }
    if (Window* main = MainWindow()) UpdateWin(main);
}

// Tab walks main window → panel 0 → player area → panel 1 → main window; Shift+Tab back.
static void PanelKey(Window* w, int k, unsigned key) {
    if (GameMode != ModePlaying) return;
    switch (key) {
    case KeyLeft:
    case KeyRight:
    case KeyUp:
    case KeyDown: StartKeyboardMove(w); break;
    case KeyTab: {
        bool back = IsKeyHeld(KeyShift);
        Window* to = (k == 0) != back ? PlayerArea : MainWindow();
        if (k < 2 && to) SetFocusWin(to);
        break;
    }
    default: break;
    }
}

LResult PanelProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    int k = PanelOfWindow(w);
    switch (msg) {
    case MsgMove:
        if (k >= 0 && PanelRemembers(k)) RememberWindowRect(MemoryPanel0 + k, WinRect(w));
        return 0;
    case MsgSize:
        if (k >= 0 && wp != SizeMinimised) PanelSized(w, k);
        return 0;
    case MsgPaint: PaintPanel(w, k); return 0;
    case MsgEraseBackground: ErasePanel(w, reinterpret_cast<Canvas*>(wp)); return 1;
    case MsgKeyDown:
        if (k >= 0 && !CaptureKey(unsigned(wp))) PanelKey(w, k, unsigned(wp));
        return 0;
    case MsgLButtonDown: CaptureClick(); return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
