// The table card window (CardWClass): one card on the main window's table.
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/capture_hint.h"
#include "table/card_drag.h"
#include "table/card_picture.h"
#include "table/card_window_procs.h"
#include "table/card_windows.h"
#include "table/last_move.h"

static int CardOf(Window* w) {
    int card = WinId(w);
    return IsCard(card) ? card : -1;
}

// A card in the stock shows no picture: the window shows its black background.
static const Bitmap* TableCardPicture(int card) {
    return card >= 0 && CardRecord[card].place != PlaceStock ? CardFacePicture(card) : nullptr;
}

// What each card's window shows.
static CardLook Shown[CardCount];

// A field card that the hinted hand card would take is framed; a card the last play moved is
// marked.
static void PaintTableCard(Window* w, int card) {
    unsigned marks = (IsHintedFieldCard(card) ? CardMarkHint : 0) | (IsLastMoveCard(card) ? CardMarkLastMove : 0);
    PaintCardWindow(w, TableCardPicture(card), marks, card >= 0 ? &Shown[card] : nullptr);
}

// Only field cards can be dragged; a card just turned from the stock stays where it is.
LResult TableCardProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    int card = CardOf(w);
    switch (msg) {
    case MsgEraseBackground:
        if (CardPictureCovers(TableCardPicture(card))) return 1;
        break;
    case MsgPaint: PaintTableCard(w, card); return 0;
    case MsgLButtonDown:
        if (card >= 0 && CardRecord[card].place == PlaceField)
            StartCardDrag(w, lp, CardRecord[card].x, CardRecord[card].y);
        return 0;
    case MsgMouseMove:
        if (card >= 0) ContinueCardDrag(w, lp, &CardRecord[card].x, &CardRecord[card].y);
        return 0;
    case MsgLButtonUp:
    case MsgCaptureLost: EndCardDrag(w); return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
