// The decision dialog (KOIKOI, こいこい・勝負): what the player holds and what stopping pays now,
// with こいこい and 勝負 under it. It cannot be cancelled: Esc and the close box do nothing.
#include "table/koikoi_call_dialog.h"
#include "platform/translate.h"

#include "state/app_state.h"
#include "platform/dialog.h"
#include "sound/sound_event.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"
#include "table/window_set.h"

// AskKoikoi sizes a modal dialog round its text, runs it and returns the choice. The text goes in
// and the answer comes out through two file-level variables, since the dialog procedure receives
// only the window and its message. CallProc ends the dialog for the two call buttons alone.
enum : int { IdText = 300 };

// The caller's pointer, not a copy; it is read at MsgInitDialog, while AskKoikoi is still running.
static const char* Text = "";
static bool Called = false;

static bool CallProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        PlaceDialog(dlg);
        SetDialogItemText(dlg, IdText, Text);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == CallKoikoiButton || CommandId(wp) == CallShoubuButton) {
            // The choice travels in Called, because EndWithPointerBack ends the dialog with 1 for
            // either button.
            Called = CommandId(wp) == CallKoikoiButton;
            EndWithPointerBack(dlg);
        }
        return true;
    }
    return false;
}

bool AskKoikoi(const char* text) {
    Text = text ? text : "";
    Called = false;
    int cells = 1, lines = 1;
    MeasureMessageText(Text, &cells, &lines);
    const int cw = CharWidth, lh = LineHeight;
    const int bw = 10 * cw, bh = GameButtonHeight();
    int width = (cells + 2) * cw;
    // Two ten-cell buttons with a cell between them and at each side need 23 cells, so text of up
    // to 21 cells gives this minimum.
    if (width < 2 * bw + 3 * cw) width = 2 * bw + 3 * cw;
    const int textH = lines * lh;
    const int by = lh + textH + lh;
    const DialogControl controls[] = {
        {ControlButton, CallShoubuButton, N_("勝負"), unsigned(StyleTabStop) | ButtonDefault, width - 2 * cw - 2 * bw,
         by, bw, bh},
        {ControlButton, CallKoikoiButton, N_("こいこい"), StyleTabStop, width - cw - bw, by, bw, bh},
        {ControlStatic, IdText, "", StaticLeft | StaticNoPrefix, cw, lh, width - 2 * cw, textH},
    };
    const DialogTemplate tpl = SizedGameDialog("KOIKOI", N_("こいこい・勝負"), width, by + bh + lh / 2, controls,
                                               int(sizeof controls / sizeof controls[0]));
    PlaySoundEvent(SoundHumanCombination);
    RunGameDialog(tpl, MainWindow(), CallProc);
    if (PlayerArea) SetFocusWin(PlayerArea);
    return Called;
}
