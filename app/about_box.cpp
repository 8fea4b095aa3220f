// The about box: the program's name, games and version under its icon. It is the one dialog
// of the game that Esc closes.
#include "app/about_box.h"
#include "platform/translate.h"
#include "bitmap/picture_sets.h"
#include "platform/dialog.h"
#include "table/message_dialog.h"

enum : int { IdIcon = 200, IdOk = 10, IdCancel = 2 };

static const DialogControl AboutControls[] = {
    {ControlStatic, IdIcon, "", StaticIcon, 20, 16, 32, 32},
    {ControlStatic, 201, N_("月影 for Linux"), StaticCentre, 60, 12, 200, 16},
    {ControlStatic, 202, N_("（八八、馬鹿っ花）"), StaticCentre, 60, 32, 200, 16},
    {ControlStatic, 203, "Version 2.03", StaticCentre, 60, 52, 200, 16},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop, 110, 80, 80, 26},
};
// clang-format off
static const DialogTemplate AboutTemplate = {
    "ABOUTBOX", N_("月影のバージョン情報"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 280, 118,
    AboutControls, int(sizeof AboutControls / sizeof AboutControls[0]),
};
// clang-format on

static bool AboutProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        SendDialogItemMsg(dlg, IdIcon, ControlSetImage, 0, LParam(ProgramIcon()));
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk || CommandId(wp) == IdCancel) EndDialog(dlg, 1);
        return true;
    }
    return false;
}

void ShowAboutBox(Window* owner) { RunDialog(AboutTemplate, owner, AboutProc); }
