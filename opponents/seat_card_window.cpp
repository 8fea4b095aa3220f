// The seat card window (AiteCardWClass): one card of a computer player's list in its panel.
#include "opponents/seat_card_window.h"

#include "app/app_state.h"
#include "app/bitmaps.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/card_drag.h"
#include "table/card_picture.h"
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

// What a seat card's pixels are drawn from: a picture that covers the card, at a card size, on
// a surface. A picture that leaves part of the card to the erase gives no look (picture null).
namespace {
struct SeatCardLook {
    const Bitmap* picture = nullptr;
    bool scaled = false;
    int width = 0, height = 0;
    unsigned surface = 0;
    bool operator==(const SeatCardLook&) const = default;
};
}  // namespace

// The look each seat card's surface shows everywhere, or none.
static SeatCardLook Shown[ComputerCount][CardListLimit];

static SeatCardLook CurrentLook(Window* w, const CardEntry* e) {
    SeatCardLook look;
    const Bitmap* picture = SeatCardPicture(e);
    if (!CardPictureCovers(picture)) return look;
    look.picture = picture;
    look.scaled = ScaledCards;
    look.width = CardWidth;
    look.height = CardHeight;
    look.surface = WinSurfaceSerial(w);
    return look;
}

bool SeatCardShowsItsCard(Window* w) {
    int panel = 0, e = 0;
    if (!IsWin(w) || !EntryIndex(w, &panel, &e)) return false;
    SeatCardLook look = CurrentLook(w, &SeatCardList[panel].entry[e]);
    return look.picture && look == Shown[panel][e];
}

// A paint of the look the card shows already draws nothing: the picture covers the card, so
// the erase has left the surface as it was too.
static void PaintSeatCard(Window* w, const CardEntry* e) {
    int panel = 0, index = 0;
    SeatCardLook* shown = EntryIndex(w, &panel, &index) ? &Shown[panel][index] : nullptr;
    SeatCardLook look = CurrentLook(w, e);
    bool same = shown && look.picture && look == *shown;
    PaintInfo pi;
    Canvas* c = BeginPaint(w, &pi);
    if (!same) {
        DrawCardPicture(c, SeatCardPicture(e), 0, 0);
        if (shown) *shown = look.picture && pi.area == ClientRect(w) ? look : SeatCardLook{};
    }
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
