// The card-size dialog OOKISA: the standard cards and three larger sizes as radio buttons, 了解
// and 取消. The size chosen is kept in the settings and used from the next start; sizes whose
// table does not fit this display are greyed.
#include "dialogs/select_card_size.h"
#include "table/card_scale.h"
#include "platform/dialog.h"
#include "table/message_dialog.h"

enum : int { IdOk = 10, IdCancel = 11, IdFirstSize = 101 };

static const DialogControl CardSizeControls[] = {
    {ControlButton, IdFirstSize, "標準（40×62）", ButtonRadio | StyleGroup | StyleTabStop, 32, 14, 196, 20},
    {ControlButton, IdFirstSize + 1, "1.2倍（48×74）", ButtonRadio | StyleTabStop, 32, 40, 196, 20},
    {ControlButton, IdFirstSize + 2, "1.5倍（60×93）", ButtonRadio | StyleTabStop, 32, 66, 196, 20},
    {ControlButton, IdFirstSize + 3, "2倍（80×124）", ButtonRadio | StyleTabStop, 32, 92, 196, 20},
    {ControlStatic, -1, "次の起動から変わります", StaticCentre, 10, 122, 240, 18},
    {ControlButton, IdOk, "了解", ButtonDefault | StyleGroup | StyleTabStop, 36, 150, 80, 26},
    {ControlButton, IdCancel, "取消", StyleTabStop, 144, 150, 80, 26},
};
// clang-format off
static const DialogTemplate CardSizeTemplate = {
    "OOKISA", "札の大きさ", DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 260, 190,
    CardSizeControls, int(sizeof CardSizeControls / sizeof CardSizeControls[0]),
};
// clang-format on

static_assert(CardSizeChoiceCount == 4, "one radio button per size");

static bool CardSizeProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog: {
        int saved = CardSizeChoiceOf(CardScaleSetting());
        for (int i = 0; i < CardSizeChoiceCount; i++)
            EnableDialogItem(dlg, IdFirstSize + i, CardSizeChoices[i] <= CardScaleLimit || i == saved);
        CheckRadioButton(dlg, IdFirstSize, IdFirstSize + CardSizeChoiceCount - 1, IdFirstSize + saved);
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    }
    case MsgCommand:
        if (CommandId(wp) == IdOk) {
            for (int i = 0; i < CardSizeChoiceCount; i++)
                if (IsDialogButtonChecked(dlg, IdFirstSize + i)) WriteCardScaleSetting(CardSizeChoices[i]);
            EndDialog(dlg, 1);
        } else if (CommandId(wp) == IdCancel) {
            EndDialog(dlg, 0);
        }
        return true;  // Esc is ignored
    }
    return false;
}

void ChooseCardSize(Window* owner) { RunDialog(CardSizeTemplate, owner, CardSizeProc); }
