// The background dialog SELPAT_BA (背景設定): the colour rows, 単色 or ビットマップ, the list of
// pictures and the preview of the colour or the picture. A picture picked from the list is
// loaded at once, in either mode; 取消 gives back the colour only.
#include "dialogs/select_table_pattern.h"
#include "platform/translate.h"
#include <cstdio>
#include <string>
#include "state/settings.h"
#include "bitmap/background.h"
#include "bitmap/picture_folders.h"
#include "dialogs/colour_controls.h"
#include "table/message_dialog.h"

enum : int { IdOk = 10, IdCancel = 11, IdPictures = 700, IdPlain = 1002, IdPicture = 1003 };

static constexpr DialogControl OwnControls[] = {
    {ControlButton, -1, "", ButtonGroupBox, 12, 100, 130, 76},
    {ControlButton, IdPlain, N_("単色"), ButtonRadio | StyleTabStop | StyleGroup, 18, 114, 120, 22},
    {ControlButton, IdPicture, N_("ビットマップ"), ButtonRadio | StyleTabStop, 18, 144, 120, 22},
    {ControlButton, IdPreview, "", ButtonOwnerDraw, 150, 104, 108, 72},
    {ControlListBox, IdPictures, "", StyleTabStop | StyleGroup, 272, 14, 186, 162},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 288, 190, 80, 26},
    {ControlButton, IdCancel, N_("取消"), StyleTabStop, 378, 190, 80, 26},
};
static constexpr auto SelectTablePatternControls = WithColourRows(OwnControls);
// clang-format off
static const DialogTemplate SelectTablePatternTemplate = {
    "SELPAT_BA", N_("背景設定"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 470, 228,
    SelectTablePatternControls.data(), int(SelectTablePatternControls.size()),
};
// clang-format on

// The BMP files of the picture folders; the picture loaded, if any, is shown picked.
static void FillPictureList(Window* dlg) {
    for (const std::string& name : ListPictureFiles("*.BMP")) {
        LResult at = SendDialogItemMsg(dlg, IdPictures, ListAddString, 0, LParam(name.c_str()));
        if (BackgroundBitmap && name == BackgroundFile)
            SendDialogItemMsg(dlg, IdPictures, ListSetSelection, WParam(at));
    }
}

static void ChooseMode(Window* dlg, int id) {
    PlainBackground = id == IdPlain ? 1 : 0;
    CheckRadioButton(dlg, IdPlain, IdPicture, id);
    RepaintPreview(dlg);
}

// The picked file is loaded at once; it becomes the background file only when it could be
// read, so that the file named in the settings is the picture on the table.
static void PickPicture(Window* dlg) {
    LResult at = SendDialogItemMsg(dlg, IdPictures, ListGetSelection);
    if (at < 0) return;
    char name[ListTextMax + 1] = {};
    SendDialogItemMsg(dlg, IdPictures, ListGetText, WParam(at), LParam(name));
    if (LoadBackgroundBitmap(name, &BackgroundBitmap)) std::snprintf(BackgroundFile, BackgroundFileSize, "%s", name);
    if (PlainBackground == 0) RepaintPreview(dlg);
}

// The mode is kept, with the picture's name or with the colour: TAKUIRO with all six values
// carries the table colour to the next run; BAIRO holds the table colour alone.
static void KeepBackground() {
    WriteSettingsNumber("BARGB", PlainBackground);
    if (PlainBackground == 0) {
        WriteSettingsKey("BANAME", BackgroundFile);
        return;
    }
    WriteAreaColours();
    char text[48];
    std::snprintf(text, sizeof text, "%d,%d,%d", AreaColours[0], AreaColours[1], AreaColours[2]);
    WriteSettingsKey("BAIRO", text);
}

static void OpenTablePattern(Window* dlg) {
    OpenColourControls(dlg, true);
    FillPictureList(dlg);
    int mode = PlainBackground == 0 ? IdPicture : IdPlain;
    CheckRadioButton(dlg, IdPlain, IdPicture, mode);
    PostMsg(dlg, MsgCommand, PackCommand(mode, NotifyClicked), LParam(DialogItem(dlg, mode)));
    PlaceDialog(dlg);
    PointAtOk(dlg);
}

static bool SelectTablePatternProc(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgInitDialog: OpenTablePattern(dlg); return true;
    case MsgHScroll: ColourScrolled(dlg, wp, lp); return true;
    case MsgDrawItem: return DrawColourItem(reinterpret_cast<const DrawItem*>(lp));
    case MsgCommand: {
        int id = CommandId(wp), notification = CommandNotification(wp);
        if (notification == NotifyEditKillFocus) {
            ColourFieldLeft(dlg, id);
        } else if (id == IdPlain || id == IdPicture) {
            ChooseMode(dlg, id);
        } else if (id == IdPictures && notification == NotifyListSelChange) {
            PickPicture(dlg);
        } else if (id == IdOk || id == IdCancel) {
            EndColourControls(dlg, id == IdCancel);
            KeepBackground();
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    }
    return false;
}

void SelectTablePattern(Window* owner) { RunDialog(SelectTablePatternTemplate, owner, SelectTablePatternProc); }
