// The card-size dialog OOKISA: the standard cards and three larger sizes as radio buttons, the
// size in use, 了解 and 取消. The size in use is checked (the offered size at or below it when the
// cards were cut to fit the display or set by /F); the size chosen is kept in the settings and
// used from the next start; sizes whose table does not fit this display are greyed.
#include "dialogs/select_card_size.h"
#include "platform/translate.h"
#include "table/card_scale.h"
#include "platform/dialog.h"
#include "table/message_dialog.h"

#include <cstdio>
#include "state/app_state.h"

enum : int { IdOk = 10, IdCancel = 11, IdFirstSize = 101, IdInUse = 120 };

static const DialogControl CardSizeControls[] = {
    {ControlButton, IdFirstSize, N_("標準（40×62）"), ButtonRadio | StyleGroup | StyleTabStop, 32, 14, 196, 20},
    {ControlButton, IdFirstSize + 1, N_("1.2倍（48×74）"), ButtonRadio | StyleTabStop, 32, 40, 196, 20},
    {ControlButton, IdFirstSize + 2, N_("1.5倍（60×93）"), ButtonRadio | StyleTabStop, 32, 66, 196, 20},
    {ControlButton, IdFirstSize + 3, N_("2倍（80×124）"), ButtonRadio | StyleTabStop, 32, 92, 196, 20},
    {ControlStatic, IdInUse, "", StaticCentre | StaticNoPrefix, 10, 120, 240, 18},
    {ControlStatic, -1, N_("次の起動から変わります"), StaticCentre, 10, 142, 240, 18},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleGroup | StyleTabStop, 36, 170, 80, 26},
    {ControlButton, IdCancel, N_("取消"), StyleTabStop, 144, 170, 80, 26},
};
// clang-format off
static const DialogTemplate CardSizeTemplate = {
    "OOKISA", N_("札の大きさ"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 260, 210,
    CardSizeControls, int(sizeof CardSizeControls / sizeof CardSizeControls[0]),
};
// clang-format on

static_assert(CardSizeChoiceCount == 4, "one radio button per size");

static bool CardSizeProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog: {
        int inUse = CardSizeChoiceOf(ScaledCards ? CardScale : StandardCardScale);
        for (int i = 0; i < CardSizeChoiceCount; i++)
            EnableDialogItem(dlg, IdFirstSize + i, CardSizeChoices[i] <= CardScaleLimit);
        CheckRadioButton(dlg, IdFirstSize, IdFirstSize + CardSizeChoiceCount - 1, IdFirstSize + inUse);
        char text[64];
        std::snprintf(text, sizeof text, Tr("使用中：%d×%d"), CardWidth, CardHeight);
        SetDialogItemText(dlg, IdInUse, text);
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
