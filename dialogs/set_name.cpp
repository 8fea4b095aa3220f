// The name dialog SETNAME: an edit field for the name, 了解 and 取消. While a month is in play the
// player area's caption shows the human's role after the new name.
#include "dialogs/set_name.h"
#include "platform/translate.h"
#include <cstdio>
#include <cstring>
#include "state/app_state.h"
#include "state/settings.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "rules/dealer.h"
#include "table/message_dialog.h"
#include "table/table_view.h"

enum : int { IdOk = 10, IdCancel = 11, IdName = 150 };

static const DialogControl SetNameControls[] = {
    {ControlStatic, -1, N_("名前を入力して下さい"), StaticLeft, 20, 12, 200, 18},
    {ControlStatic, -1, N_("（漢字５文字以内）"), StaticLeft, 20, 32, 200, 18},
    {ControlEdit, IdName, "", StyleTabStop | StyleGroup, 20, 56, 104, 24},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 40, 94, 80, 26},
    {ControlButton, IdCancel, N_("取消"), StyleTabStop, 130, 94, 80, 26},
};
// clang-format off
static const DialogTemplate SetNameTemplate = {
    "SETNAME", N_("名前登録"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 230, 132,
    SetNameControls, int(sizeof SetNameControls / sizeof SetNameControls[0]),
};
// clang-format on

void CutAtCharacter(char* text, int bytes) {
    int end = 0;
    while (text[end] && end + CharBytes(text + end) <= bytes) end += CharBytes(text + end);
    text[end] = 0;
}

// The name goes to the settings file and the player area; during a month with its role. The
// default name shows in the language in use ("You"); left as it is, it stays the default.
static void KeepName(Window* dlg) {
    char text[64] = {};
    DialogItemText(dlg, IdName, text, sizeof text);
    CutAtCharacter(text, PlayerNameSize - 1);
    if (std::strcmp(text, ShownPlayerName()) != 0) std::strcpy(PlayerName, text);
    WriteSettingsKey("NAME", PlayerName);
    char title[64];
    std::snprintf(title, sizeof title, "%s%s", ShownPlayerName(), GameMode > ModeSeated ? Tr(RoleText[RoleOf(0)]) : "");
    SetPlayerAreaTitle(title);
}

static bool SetNameProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        SendDialogItemMsg(dlg, IdName, EditSetLimit, PlayerNameSize - 1);
        SetDialogItemText(dlg, IdName, ShownPlayerName());
        SendDialogItemMsg(dlg, IdName, EditSetSelection, 0, -1);  // typing replaces the name
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) {
            KeepName(dlg);
            EndDialog(dlg, 1);
        } else if (CommandId(wp) == IdCancel) {
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    return false;
}

void SetName(Window* owner) { RunDialog(SetNameTemplate, owner, SetNameProc); }
