// The game choice SELGAME: two radio buttons and 了解. It opens on the game chosen last and
// cannot be cancelled.
#include "dialogs/select_game.h"
#include "state/app_state.h"
#include "platform/dialog.h"
#include "table/message_dialog.h"

enum : int { IdHachiHachi = 101, IdBakappana = 102, IdOk = 10 };

static const DialogControl SelectGameControls[] = {
    {ControlButton, IdHachiHachi, "八八（はちはち）", ButtonRadio | StyleGroup | StyleTabStop, 32, 14, 168, 20},
    {ControlButton, IdBakappana, "馬鹿っ花", ButtonRadio | StyleTabStop, 32, 40, 168, 20},
    {ControlButton, IdOk, "了解", ButtonDefault | StyleGroup | StyleTabStop, 70, 76, 80, 26},
};
// clang-format off
static const DialogTemplate SelectGameTemplate = {
    "SELGAME", "ゲーム選択", DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 220, 114,
    SelectGameControls, int(sizeof SelectGameControls / sizeof SelectGameControls[0]),
};
// clang-format on

static bool SelectGameProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        CheckRadioButton(dlg, IdHachiHachi, IdBakappana, CurrentGame == GameBakappana ? IdBakappana : IdHachiHachi);
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) {
            CurrentGame = IsDialogButtonChecked(dlg, IdBakappana) ? GameBakappana : GameHachiHachi;
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    return false;
}

void SelectGame(Window* owner) { RunDialog(SelectGameTemplate, owner, SelectGameProc); }
