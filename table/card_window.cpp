// The table card window (CardWClass): one card on the main window's table.
#include "app/app_state.h"
#include "app/bitmaps.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/capture_hint.h"
#include "table/card_drag.h"
#include "table/card_picture.h"
#include "table/card_window_procs.h"
#include "table/card_windows.h"

static int CardOf(Window* w) {
    int card = WinId(w);
    return IsCard(card) ? card : -1;
}

// A card in the stock shows no picture: the window shows its black background.
static const Bitmap* TableCardPicture(int card) {
    return card >= 0 && CardRecord[card].place != PlaceStock ? CardFaces[card] : nullptr;
}

// A field card that the hinted hand card would take is framed.
static void PaintTableCard(Window* w, int card) {
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    DrawCardPicture(c, TableCardPicture(card), 0, 0);
    if (IsHintedFieldCard(card)) DrawCaptureHintFrame(c, CardWidth, CardHeight);
    EndPaint(w, &pi);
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
