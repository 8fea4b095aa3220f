// The player area (PlayerWClass): the human's hand and captured cards, and its keyboard, with
// which a whole month can be played without the mouse.
#include <initializer_list>

#include "state/app_state.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "table/card_window_procs.h"
#include "table/capture_hint.h"
#include "table/card_windows.h"
#include "table/keyboard_move.h"
#include "table/player_area_layout.h"
#include "table/capture_dialog.h"
#include "table/turn_cue.h"
#include "table/window_set.h"

static void PointAtClient(Window* w, Point p) { SetPointerPos(ClientToScreen(w, p)); }

// The picked card is framed: the frame moves from the card picked before.
static void PickHandEntry(int e) {
    int before = SelectedHandEntry;
    SelectedHandEntry = e;
    for (int x : {before, e})
        if (x >= 0 && x < CardListLimit && PlayerCardWindow[x]) {
            InvalidateWin(PlayerCardWindow[x], nullptr, false);
            UpdateWin(PlayerCardWindow[x]);
        }
}

// Keypad n picks the n-th card still in hand, in entry order, and points at it; with fewer
// cards in hand the choice is cleared and the pointer goes to the area's left edge.
static void SelectHandCard(Window* w, int n) {
    for (int e = 0; e < DealtHandSize() && e < PlayerCardList.count; ++e) {
        if (PlayerCardList.entry[e].state != EntryInHand || --n > 0) continue;
        PickHandEntry(e);
        SetCaptureHint(e);
        PointAtClient(w, Point{PlayerCardList.entry[e].x + CardWidth / 2, PlayerCardList.entry[e].y + CardHeight / 2});
        return;
    }
    PickHandEntry(NoSelection);
    ClearCaptureHint();
    PointAtClient(w, Point{0, CardHeight / 2});
}

// Enter plays the chosen card exactly as a double-click on it would.
static void PlaySelectedCard(Window* w) {
    int e = SelectedHandEntry;
    if (e < 0 || e >= CardListLimit || !PlayerCardWindow[e]) return;
    PostMsg(PlayerCardWindow[e], MsgLButtonDoubleClick, 0, PackLParam(CardWidth / 2, CardHeight / 2));
    SelectedHandEntry = NoSelection;
    PointAtClient(w, Point{1, ClientRect(w).Height() / 2});
}

static void PlayerAreaKey(Window* w, unsigned key) {
    if (CaptureKey(key) || GameMode != ModePlaying) return;
    switch (key) {
    case KeyLeft:
    case KeyRight:
    case KeyUp:
    case KeyDown: StartKeyboardMove(w); break;
    case KeyEnter: PlaySelectedCard(w); break;
    // こいこい has one opponent's panel: after the player area comes the table again.
    case KeyTab:
        if (IsKeyHeld(KeyShift)) SetFocusWin(OpponentPanel[0]);
        else SetFocusWin(CurrentGame == GameKoikoi ? MainWindow() : OpponentPanel[1]);
        break;
    default:
        if (key >= KeyNum1 && key < KeyNum1 + unsigned(DealtHandSize())) SelectHandCard(w, int(key - KeyNum0));
        break;
    }
}

static void PlayerAreaSized(Window* w) {
    if (GameMode > ModeIdle) {
        MeasurePlayerArea();
        LayoutPlayerArea();
        UpdateWin(w);
    }
    if (GameMode == ModePlaying) RememberWindowRect(MemoryPlayerArea, WinRect(w));
}

LResult PlayerAreaProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgMove:
        if (GameMode == ModePlaying) RememberWindowRect(MemoryPlayerArea, WinRect(w));
        return 0;
    case MsgSize:
        if (wp != SizeMinimised) PlayerAreaSized(w);
        return 0;
    case MsgPaint: {
        PaintInfo pi;
        BeginPaint(w, &pi);
        EndPaint(w, &pi);
        return 0;
    }
    case MsgEraseBackground: {
        Canvas* c = reinterpret_cast<Canvas*>(wp);
        Rect client = ClientRect(w);
        FillRect(c, client, PlayerAreaColour());
        DrawTurnCue(c, client.Width(), client.Height());
        return 1;
    }
    case MsgKeyDown: PlayerAreaKey(w, unsigned(wp)); return 0;
    case MsgLButtonDown: CaptureClick(); return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
