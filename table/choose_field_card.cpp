// The choice between two field cards (RYOUTORI, 場札選択): the human's card could capture either
// of two cards of its month, and the player picks the left (左) or the right (右) one.
#include "table/choose_field_card.h"
#include <algorithm>
#include "platform/text_walk.h"
#include "platform/translate.h"

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "cards/cards.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "table/card_picture.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"
#include "table/window_set.h"

enum : int { IdLeft = 10, IdRight = 11 };

static int Offered[2];  // the left and the right card
static int Chosen;
// Each card stands over its button, a column as wide as the wider of the two, one cell apart.
static int ColumnWidth;
static int ColumnLeft(int column) { return CharWidth + column * (ColumnWidth + CharWidth); }

static void PaintChoice(Window* dlg) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    DrawCardPicture(c, CardFacePicture(Offered[0]), ColumnLeft(0), 6 * BorderHeight);
    DrawCardPicture(c, CardFacePicture(Offered[1]), ColumnLeft(1), 6 * BorderHeight);
    EndPaint(dlg, &pi);
}

// Centred on the main window, without keeping it on the screen.
static void PlaceChoice(Window* dlg) {
    Rect d = WinRect(dlg);
    Rect m = WinRect(MainWindow());
    SetWinPos(dlg, (m.left + m.right - d.Width()) / 2, (m.top + m.bottom - d.Height()) / 2);
}

static bool ChoiceProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        PlaceChoice(dlg);
        PointAtOk(dlg);
        return true;
    case MsgPaint: PaintChoice(dlg); return true;
    case MsgCommand:
        if (CommandId(wp) == IdLeft || CommandId(wp) == IdRight) {
            Chosen = Offered[CommandId(wp) == IdRight ? 1 : 0];
            EndWithPointerBack(dlg);
        }
        if (PlayerArea) SetFocusWin(PlayerArea);
        return true;
    }
    return false;
}

int ChooseFieldCard(int first, int second) {
    if (!IsCard(first) || !IsCard(second)) return IsCard(first) ? first : second;
    Offered[0] = first;
    Offered[1] = second;
    Chosen = first;
    // Three cells, or room for the longer of the two labels inside the button's edges (another
    // language's are longer).
    const int label = std::max(LabelCells(Tr("左")), LabelCells(Tr("右"))) * CharWidth + 8;
    const int bw = std::max(3 * CharWidth + 2 * BorderWidth, label), bh = GameButtonHeight();
    const int by = CardHeight + 12 * BorderHeight;
    ColumnWidth = std::max(CardWidth, bw);
    const DialogControl controls[] = {
        {ControlButton, IdLeft, N_("左"), unsigned(StyleTabStop) | ButtonDefault, ColumnLeft(0), by, bw, bh},
        {ControlButton, IdRight, N_("右"), StyleTabStop, ColumnLeft(1), by, bw, bh},
    };
    const DialogTemplate tpl = SizedGameDialog("RYOUTORI", N_("場札選択"), 3 * CharWidth + 2 * ColumnWidth,
                                               24 * BorderHeight + LineHeight + CardHeight, controls, 2);
    // A second double-click on a hand card must not start another play meanwhile.
    RunGameDialog(tpl, PlayerArea, ChoiceProc);
    return Chosen;
}
