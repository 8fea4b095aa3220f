// The card-back dialog SELPAT2 (札色柄選択). It lays itself out from the card size and the font:
// four patterns a row, two rows, each picture a gap above its radio button, 了解 and 取消 at
// the bottom right. It opens centred over the main window, but never right of or below the
// screen's centre position.
#include "dialogs/select_back.h"
#include "platform/translate.h"
#include <algorithm>
#include "platform/text_walk.h"
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "platform/dialog.h"
#include "table/card_picture.h"
#include "table/message_dialog.h"

// Lets the player pick a card back, which a click on a radio button puts into CardBack at once. A
// single BackLayout, computed from the card size and the system measures, gives the window size
// and the places of the radio buttons and the painted pictures, so that they stay in line. Opening
// saves the old CardBack first; either push button then writes the setting and closes, 取消 after
// putting the saved value back.
enum : int { IdOk = 10, IdCancel = 11, IdFirstPattern = 611 };

static const DialogControl SelectBackControls[] = {
    {ControlButton, IdFirstPattern + 0, N_("輪"), ButtonRadio | StyleTabStop | StyleGroup, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 1, N_("杭"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 2, N_("雷"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 3, N_("片"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 4, N_("球"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 5, N_("帯"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 6, N_("光"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdFirstPattern + 7, N_("乱"), ButtonRadio, 0, 0, 44, 20},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 0, 0, 80, 26},
    {ControlButton, IdCancel, N_("取消"), StyleTabStop, 0, 0, 80, 26},
};
// clang-format off
static const DialogTemplate SelectBackTemplate = {
    "SELPAT2", N_("札色柄選択"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 300, 200,
    SelectBackControls, int(sizeof SelectBackControls / sizeof SelectBackControls[0]),
};
// clang-format on

static int SavedBack;

Point BackLayout::Picture(int k) const {
    // Pattern 5 stands in column 1 of the second row. That row starts below a gap, a picture, a
    // gap, a radio button and another gap.
    return Point{CharWidth + (k % 4) * step, k < 4 ? gap : CardHeight + 3 * gap + radioHeight};
}
Point BackLayout::Radio(int k) const {
    // The second row's buttons lie one gap below its pictures: two pictures, four gaps and one
    // radio height from the top.
    return Point{CharWidth + (k % 4) * step, k < 4 ? CardHeight + 2 * gap : radioHeight + 2 * (CardHeight + 2 * gap)};
}

BackLayout MeasureBackLayout(int radioWidth, int buttonHeight) {
    BackLayout l;
    l.gap = 6 * BorderHeight;
    l.radioWidth = radioWidth;
    l.radioHeight = 3 * CharWidth;
    // The wider of button and card sets the column: with 44 for the button and a card 80 wide, the
    // step is 80 plus CharWidth.
    l.step = std::max(radioWidth, CardWidth) + CharWidth;
    l.clientWidth = CharWidth + 4 * l.step;
    // Four of the six gaps lie above the second row of radio buttons, one above the push buttons
    // and one below them.
    l.clientHeight = buttonHeight + 6 * l.gap + 2 * CardHeight + 2 * l.radioHeight;
    l.width = l.clientWidth + 2 * DialogFrameWidth;
    l.height = l.clientHeight + 2 * DialogFrameHeight + CaptionHeight;
    return l;
}

// The radio buttons are as wide as the template has them, or as their longest label with its mark
// and the gap after it (three cells).
static int RadioWidth() {
    int cells = 0;
    for (int k = 0; k < CardBackCount; k++) cells = std::max(cells, LabelCells(Tr(SelectBackControls[k].text)) + 3);
    return std::max(SelectBackControls[0].w, cells * CharWidth);
}

static BackLayout LayoutOf(Window* dlg) {
    return MeasureBackLayout(RadioWidth(), WinPlacement(DialogItem(dlg, IdOk)).Height());
}

static void LayOutBacks(Window* dlg) {
    BackLayout l = LayoutOf(dlg);
    Rect main = WinRect(MainWindow());
    // With the main window from 600 to 1200, a dialog 400 wide and a screen of 1280, centring
    // gives 700 and the screen's centre 440, so x is 440.
    int x = std::min((main.left + main.right - l.width) / 2, (ScreenWidth - l.width) / 2);
    int y = std::min((main.top + main.bottom - l.height) / 2, (ScreenHeight - l.height) / 2);
    MoveWin(dlg, x, y, l.width, l.height);
    for (int k = 0; k < CardBackCount; k++) {
        Point p = l.Radio(k);
        MoveWin(DialogItem(dlg, IdFirstPattern + k), p.x, p.y, l.radioWidth, l.radioHeight);
    }
    int buttonsY = l.clientHeight - l.gap - WinPlacement(DialogItem(dlg, IdOk)).Height();
    PlaceButtonsAtRight(dlg, IdOk, IdCancel, l.clientWidth, buttonsY);
}

static void PaintBacks(Window* dlg) {
    PaintInfo info;
    Canvas* c = BeginPaint(dlg, &info);
    // Measured again for each paint with the same inputs as LayOutBacks, so the pictures meet
    // their buttons without a stored layout.
    BackLayout l = LayoutOf(dlg);
    for (int k = 0; k < CardBackCount; k++) DrawCardPicture(c, CardBackPicture(k), l.Picture(k).x, l.Picture(k).y);
    EndPaint(dlg, &info);
}

static bool SelectBackProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog: {
        SavedBack = CardBack;
        LayOutBacks(dlg);
        // The clamp makes sure that an existing button gets the check and the focus, whatever
        // number CardBack holds.
        int checked = IdFirstPattern + std::clamp(CardBack, 0, CardBackCount - 1);
        CheckRadioButton(dlg, IdFirstPattern, IdFirstPattern + CardBackCount - 1, checked);
        SetFocusWin(DialogItem(dlg, checked));  // the arrow keys move on from the pattern in use
        PointAtOk(dlg);
        // False tells the dialog manager that the focus has been set here; true would let it
        // choose the control itself.
        return false;
    }
    case MsgPaint: PaintBacks(dlg); return true;
    case MsgCommand: {
        int id = CommandId(wp);
        if (id >= IdFirstPattern && id < IdFirstPattern + CardBackCount) {
            CardBack = id - IdFirstPattern;
        } else if (id == IdOk || id == IdCancel) {
            // The restore has to come before the write, or GARA would keep the pattern that was
            // cancelled.
            if (id == IdCancel) CardBack = SavedBack;
            WriteSettingsNumber("GARA", CardBack);
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    }
    return false;
}

void SelectBack(Window* owner) { RunDialog(SelectBackTemplate, owner, SelectBackProc); }
