// The dice dialog (OYAGIME, 親決め・賽振り): the human throws two dice for the dealer. The dice
// tumble from the first paint; 賽振り sets them rolling for 20 … 29 ticks, and 了解 confirms once
// they have stopped.
#include "play/dealer_dialog.h"
#include "platform/translate.h"

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "opponents/balloon.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "rules/dealer.h"
#include "sound/sound_event.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"
#include "table/timer_start.h"

enum : int { IdOk = 10, IdRoll = 11 };
enum : unsigned { DiceTimer = 10, DiceTickMs = 100 };

static int IconW() { return GetMetric(MetricIconWidth); }
static int IconH() { return GetMetric(MetricIconHeight); }

// Both dice side by side, centred at the top of the client area.
static Rect DiceArea(Window* dlg) {
    // Half of the 10-pixel gap between the dice lies on each side of the centre: with a client
    // width of 200 and 32-pixel icons, left is 63 and the dice cover 63 to 95 and 105 to 137.
    int left = ClientRect(dlg).Width() / 2 - IconW() - 5;
    return MakeRect(left, 5, 2 * IconW() + 10, IconH());
}

static void PaintDice(Window* dlg) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    // This advances the throw, so it must come before DiceRoll is read below.
    PaintDiceRoll();
    Rect area = DiceArea(dlg);
    for (int i = 0; i < 2; ++i) {
        // Row 0 holds the human's throw. Values run from 0 to 5 and the icon sits one index
        // higher, so a 0 draws DiceIcons[1]; a value out of range or a missing icon leaves that
        // place blank.
        int v = DiceRoll[0][i];
        if (v >= 0 && v < 6 && DiceIcons[v + 1])
            DrawBitmap(c, DiceIcons[v + 1], area.left + i * (IconW() + 10), area.top, true);
    }
    EndPaint(dlg, &pi);
}

// The dice sound only while no wave plays: waiting for one here would hold the roll back, and
// the timer's ticks would pile up behind it.
static void Roll(Window* dlg) {
    if (!StartTimerOrAsk(dlg, DiceTimer, DiceTickMs)) return;
    if (DiceRollCount > 0 && !WavePlaying) PlaySoundEvent(SoundDice);
}

// Each tick the dice change at the next paint; when the count runs out they stay as they are.
static void Tick(Window* dlg) {
    Rect area = DiceArea(dlg);
    InvalidateWin(dlg, &area, true);
    if (WaveMidiMode == 1 && DiceRollCount > 1 && !WavePlaying) PlaySoundEvent(SoundDice);
    if (!DiceTick()) return;
    KillTimerWin(dlg, DiceTimer);
    ShowWin(DialogItem(dlg, IdRoll), false);
    ShowWin(DialogItem(dlg, IdOk), true);
    SetFocusWin(DialogItem(dlg, IdOk));
}

static bool DiceProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        PlaceDialog(dlg);
        ShowWin(DialogItem(dlg, IdOk), false);
        StartDiceRoll();
        PointAtOk(dlg);
        return true;
    case MsgPaint: PaintDice(dlg); return true;
    case MsgTimer:
        if (wp == DiceTimer) Tick(dlg);
        return true;
    case MsgCommand: {
        // Commands can arrive without a click, such as from Enter, so one for a hidden button is
        // swallowed; this keeps 了解 out of reach while the dice roll.
        Window* button = DialogItem(dlg, CommandId(wp));
        if (!button || !IsWinVisible(button)) return true;
        if (CommandId(wp) == IdRoll) Roll(dlg);
        else if (CommandId(wp) == IdOk && DiceRollCount <= 0) EndDialog(dlg, 1);
        return true;
    }
    }
    return false;
}

static void RunDiceDialog() {
    const int cw = CharWidth, lh = LineHeight;
    const int bw = 10 * cw, bh = GameButtonHeight();
    const int width = 2 * bw + 3 * cw > 2 * IconW() + 20 ? 2 * bw + 3 * cw : 2 * IconW() + 20;
    const int buttons = IconH() + 5 + lh;
    const DialogControl controls[] = {
        {ControlButton, IdRoll, N_("賽振り"), unsigned(StyleTabStop) | ButtonDefault, cw, buttons, bw, bh},
        {ControlButton, IdOk, N_("了解"), StyleTabStop, 2 * cw + bw, buttons, bw, bh, true},
    };
    const DialogTemplate tpl = SizedGameDialog("OYAGIME", N_("親決め・賽振り"), width, buttons + bh + lh / 2, controls,
                                               int(sizeof controls / sizeof controls[0]));
    RunGameDialog(tpl, MainWindow(), DiceProc);
}

// Takes table position 1 or 2; the balloons count from 0.
static void AnnounceRoll(int position) {
    char text[64];
    FormatDiceAnnouncement(position, text, sizeof text);
    ShowBalloon(position - 1, text, 0);
}

void ChooseDealer() {
    if (DealerByLastMonth()) {
        ChooseDealerByScores();
        return;
    }
    AnnounceRoll(1);
    AnnounceRoll(2);
    RunDiceDialog();
    ShowBalloon(0, "", -1);
    ShowBalloon(1, "", -1);
    // Must follow the dialog, since the human's dice are settled only there.
    ChooseDealerByDice();
}
