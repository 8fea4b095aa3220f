// The seat card window (AiteCardWClass): one card of a computer player's list in its panel.
#include "app/app_state.h"
#include "app/bitmaps.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/card_drag.h"
#include "table/card_picture.h"
#include "table/card_window_procs.h"
#include "table/card_windows.h"
#include "table/window_set.h"

// The entry behind a seat card window: ids 100 + e in panel 0, 200 + e in panel 1.
static CardEntry* EntryOf(Window* w) {
    int id = WinId(w);
    int panel = id >= SeatCardId(1, 0) ? 1 : 0;
    int e = id - SeatCardId(panel, 0);
    if (id < SeatCardId(0, 0) || e < 0 || e >= CardListLimit) return nullptr;
    return &SeatCardList[panel].entry[e];
}

// A hand card face down shows the chosen card back; shown or captured cards their faces.
static const Bitmap* SeatCardPicture(const CardEntry* e) {
    if (e && e->state == EntryInHand) return CurrentCardBack();
    return e && IsCard(e->card) ? CardFacePicture(e->card) : nullptr;
}

static void PaintSeatCard(Window* w, const CardEntry* e) {
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    DrawCardPicture(c, SeatCardPicture(e), 0, 0);
    EndPaint(w, &pi);
}

LResult SeatCardProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    CardEntry* e = EntryOf(w);
    switch (msg) {
    case MsgEraseBackground:
        if (CardPictureCovers(SeatCardPicture(e))) return 1;
        break;
    case MsgPaint: PaintSeatCard(w, e); return 0;
    case MsgLButtonDown:
        if (e) StartCardDrag(w, lp, e->x, e->y);
        return 0;
    case MsgMouseMove:
        if (e) ContinueCardDrag(w, lp, &e->x, &e->y);
        return 0;
    case MsgLButtonUp:
    case MsgCaptureLost: EndCardDrag(w); return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
