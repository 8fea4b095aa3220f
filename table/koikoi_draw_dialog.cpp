// The first dealer's draw (FUDAHIKI, 親決め・札引き): a row of face-down cards; the player clicks
// one, the computer takes another, both turn face up with the result under them, and 了解
// closes. The cards go back to the deck afterwards.
#include "table/koikoi_draw_dialog.h"
#include "platform/translate.h"

#include <cstdio>

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "cards/cards.h"
#include "characters/roster.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "sound/sound_event.h"
#include "table/card_picture.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

enum : int { IdOk = 10, IdResult = 300 };

static DealerDraw* Draw = nullptr;

static int Gap() { return CardWidth / 4; }
static int RowX(int i) { return CharWidth + i * (CardWidth + Gap()); }
static int RowY() { return LineHeight / 2; }

// A card of the row: its back until the draw is made, then the two drawn cards face up.
static bool DrawCardItem(const DrawItem* item) {
    int i = item->id - DealerDrawFirstCard;
    if (!Draw || i < 0 || i >= Draw->count) return false;
    bool open = Draw->human >= 0 && (i == Draw->human || i == Draw->computer);
    const Bitmap* picture = open ? CardFacePicture(Draw->cards[i]) : CurrentCardBack();
    DrawCardPicture(item->canvas, picture, item->area.left, item->area.top);
    return true;
}

static void ShowResult(Window* dlg) {
    char text[160];
    FormatDealerDraw(*Draw, text, sizeof text);
    SetDialogItemText(dlg, IdResult, text);
    for (int i = 0; i < Draw->count; i++) {
        Window* card = DialogItem(dlg, DealerDrawFirstCard + i);
        EnableWin(card, false);
        InvalidateWin(card, nullptr, false);
    }
    ShowWin(DialogItem(dlg, IdOk), true);
    SetFocusWin(DialogItem(dlg, IdOk));
}

static bool DrawProc(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgInitDialog:
        PlaceDialog(dlg);
        SetDialogItemText(dlg, IdResult, Tr("札を１枚クリックして下さい（月の早い方が親です）"));
        return true;
    case MsgDrawItem: return DrawCardItem(reinterpret_cast<const DrawItem*>(lp));
    case MsgCommand: {
        int id = CommandId(wp);
        int i = id - DealerDrawFirstCard;
        if (Draw && Draw->human < 0 && i >= 0 && i < Draw->count) {
            PlaySoundEvent(SoundOpponentChosen);
            MakeDealerDraw(Draw, i);
            ShowResult(dlg);
        } else if (id == IdOk && Draw && Draw->human >= 0) {
            EndDialog(dlg, 1);
        }
        return true;
    }
    }
    return false;
}

void RunDealerDraw(DealerDraw* draw) {
    if (!draw || draw->count <= 0 || draw->count > DealerDrawLimit) return;
    Draw = draw;
    const int cw = CharWidth, lh = LineHeight;
    const int bw = 10 * cw, bh = GameButtonHeight();
    const int rowWidth = RowX(draw->count) - Gap() + cw;
    const int textWidth = 52 * cw + 2 * cw;
    const int width = rowWidth > textWidth ? rowWidth : textWidth;
    const int resultY = RowY() + CardHeight + lh / 2;
    const int buttonY = resultY + 3 * lh + lh / 2;
    DialogControl controls[DealerDrawLimit + 2];
    int n = 0;
    // The prompt, then the result on three lines: each player's card and the dealer.
    controls[n++] = {ControlStatic, IdResult, "", StaticLeft | StaticNoPrefix, cw, resultY, width - 2 * cw, 3 * lh};
    for (int i = 0; i < draw->count; i++)
        controls[n++] = {ControlButton,
                         DealerDrawFirstCard + i,
                         "",
                         unsigned(StyleTabStop) | ButtonOwnerDraw,
                         RowX(i) + (width - rowWidth) / 2,
                         RowY(),
                         CardWidth,
                         CardHeight};
    controls[n++] = {
        ControlButton, IdOk, N_("了解"), unsigned(StyleTabStop) | ButtonDefault, width - cw - bw, buttonY, bw, bh,
        true};
    const DialogTemplate tpl =
        SizedGameDialog("FUDAHIKI", N_("親決め・札引き"), width, buttonY + bh + lh / 2, controls, n);
    RunGameDialog(tpl, MainWindow(), DrawProc);
    Draw = nullptr;
}
