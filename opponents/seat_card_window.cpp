// The seat card window (AiteCardWClass): one card of a computer player's list in its panel.
#include "opponents/seat_card_window.h"

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/card_drag.h"
#include "table/card_picture.h"
#include "table/last_move.h"
#include "table/card_window_procs.h"
#include "table/card_windows.h"
#include "table/window_set.h"

// The panel and entry behind a seat card window: ids 100 + e in panel 0, 200 + e in panel 1.
static bool EntryIndex(Window* w, int* panel, int* e) {
    int id = WinId(w);
    *panel = id >= SeatCardId(1, 0) ? 1 : 0;
    *e = id - SeatCardId(*panel, 0);
    return id >= SeatCardId(0, 0) && *e >= 0 && *e < CardListLimit;
}

static CardEntry* EntryOf(Window* w) {
    int panel = 0, e = 0;
    return EntryIndex(w, &panel, &e) ? &SeatCardList[panel].entry[e] : nullptr;
}

// A hand card face down shows the chosen card back; shown or captured cards their faces.
static const Bitmap* SeatCardPicture(const CardEntry* e) {
    if (e && e->state == EntryInHand) return CurrentCardBack();
    return e && IsCard(e->card) ? CardFacePicture(e->card) : nullptr;
}

// A face-up card the last play moved is marked.
static unsigned SeatCardMarks(const CardEntry* e) {
    return e && e->state != EntryInHand && IsLastMoveCard(e->card) ? CardMarkLastMove : 0;
}

// What each seat card's surface shows.
static CardLook Shown[ComputerCount][CardListLimit];

bool SeatCardShowsItsCard(Window* w) {
    int panel = 0, e = 0;
    if (!IsWin(w) || !EntryIndex(w, &panel, &e)) return false;
    const CardEntry* entry = &SeatCardList[panel].entry[e];
    return CardWindowShows(w, SeatCardPicture(entry), SeatCardMarks(entry), Shown[panel][e]);
}

static void PaintSeatCard(Window* w, const CardEntry* e) {
    int panel = 0, index = 0;
    PaintCardWindow(w, SeatCardPicture(e), SeatCardMarks(e), EntryIndex(w, &panel, &index) ? &Shown[panel][index] : nullptr);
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
