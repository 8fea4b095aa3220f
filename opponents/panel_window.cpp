// The opponent panel (AiteWClass): a character's name, face, cards, dice and balloon.
#include "app/app_state.h"
#include "app/bitmaps.h"
#include "app/settings.h"
#include "opponents/panel_state.h"
#include "opponents/panel_procs.h"
#include "opponents/panels.h"
#include "opponents/roster.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "rules/dealer.h"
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
static void PaintPanel(Window* w, int k) {
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    if (k >= 0 && PanelPaints(k) && (GameMode == ModeDealing || GameMode == ModeSeated)) {
        Rect r = ClientRect(w);
        int step = (r.Width() - 6 - 2 * CardWidth - 2 * BorderHeight) / 7;
        if (step < 0) step = 1;
        for (int i = 0; i < 7; ++i) DrawCardPicture(c, CurrentCardBack(), 2 + i * step, r.Height() - CardHeight - 2);
        if (GameMode == ModeSeated && k < 2 && (MonthIndex == 0 || ChosenCount > 2)) {
            for (int i = 0; i < 2; ++i) {
                int v = DiceRoll[k + 1][i];
                if (v >= 0 && v < 6 && DiceIcons[v + 1])
                    DrawBitmap(c, DiceIcons[v + 1], 2 * CharWidth + i * (IconWidth + 10), LineHeight, true);
            }
        }
    }
    EndPaint(w, &pi);
}

static bool PanelRemembers(int k) { return k < 2 && (GameMode == ModePlaying || GameMode == ModeStockEmpty); }

static void PanelSized(Window* w, int k) {
    PlaceFace(k);
    if (PanelRemembers(k)) {
        LayOutPanelCards(k + 1);
        RememberWindowRect(MemoryPanel0 + k, w);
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
        if (k >= 0 && PanelRemembers(k)) RememberWindowRect(MemoryPanel0 + k, w);
        return 0;
    case MsgSize:
        if (k >= 0 && wp != SizeMinimised) PanelSized(w, k);
        return 0;
    case MsgPaint: PaintPanel(w, k); return 0;
    case MsgEraseBackground: FillRect(reinterpret_cast<Canvas*>(wp), ClientRect(w), PlayerAreaColour()); return 1;
    case MsgKeyDown:
        if (k >= 0) PanelKey(w, k, unsigned(wp));
        return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
