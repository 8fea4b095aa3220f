// The game choice SELGAME: a radio button for each of the three games and 了解. It opens on the game chosen last and
// cannot be cancelled.
#include "dialogs/select_game.h"
#include "platform/translate.h"
#include "state/app_state.h"
#include "platform/dialog.h"
#include "table/message_dialog.h"

enum : int { IdHachiHachi = 101, IdBakappana = 102, IdKoikoi = 103, IdOk = 10 };

static const DialogControl SelectGameControls[] = {
    {ControlButton, IdHachiHachi, N_("八八（はちはち）"), ButtonRadio | StyleGroup | StyleTabStop, 32, 14, 168, 20},
    {ControlButton, IdBakappana, N_("馬鹿っ花"), ButtonRadio | StyleTabStop, 32, 40, 168, 20},
    {ControlButton, IdKoikoi, N_("こいこい"), ButtonRadio | StyleTabStop, 32, 66, 168, 20},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleGroup | StyleTabStop, 70, 102, 80, 26},
};
// clang-format off
static const DialogTemplate SelectGameTemplate = {
    "SELGAME", N_("ゲーム選択"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 220, 140,
    SelectGameControls, int(sizeof SelectGameControls / sizeof SelectGameControls[0]),
};
// clang-format on

static int ButtonOf(int game) {
    return game == GameBakappana ? IdBakappana : game == GameKoikoi ? IdKoikoi : IdHachiHachi;
}

static bool SelectGameProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        CheckRadioButton(dlg, IdHachiHachi, IdKoikoi, ButtonOf(CurrentGame));
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) {
            CurrentGame = IsDialogButtonChecked(dlg, IdBakappana) ? GameBakappana
                : IsDialogButtonChecked(dlg, IdKoikoi)            ? GameKoikoi
                                                                  : GameHachiHachi;
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    return false;
}

void SelectGame(Window* owner) { RunDialog(SelectGameTemplate, owner, SelectGameProc); }
