// The player card window (PlayerCardWClass): one card of the human's list in the player area.
#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/capture_dialog.h"
#include "table/capture_hint.h"
#include "table/card_drag.h"
#include "table/card_picture.h"
#include "table/card_window_procs.h"
#include "table/card_windows.h"
#include "table/last_move.h"

// Runs the windows of the human's cards: painting, dragging, the capture hint and the double-click
// that plays a card. PlayerCardProc turns the window's id into an index into PlayerCardList and
// passes a played entry to HandCardPlayed. SelectedHandEntry is shared with the keyboard code,
// which sets it; painting here only reads it.
int SelectedHandEntry = NoSelection;

static int EntryOf(Window* w) {
    int e = WinId(w);
    return e >= 0 && e < CardListLimit ? e : -1;
}

// Must be set before a hand card can be double-clicked, as PlayerCardProc calls it directly.
void (*HandCardPlayed)(int entry) = nullptr;

// Every card of the list shows its face, whatever its state.
static const Bitmap* PlayerCardPicture(int e) {
    return e >= 0 && IsCard(PlayerCardList.entry[e].card) ? CardFacePicture(PlayerCardList.entry[e].card) : nullptr;
}

// What each entry's window shows.
static CardLook Shown[CardListLimit];

static void PaintPlayerCard(Window* w, int e) {
    unsigned marks = 0;
    // The frame also needs the card to be still in hand, so a selection left on a played entry
    // marks nothing.
    if (e >= 0 && e == SelectedHandEntry && PlayerCardList.entry[e].state == EntryInHand) marks |= CardMarkPicked;
    if (e >= 0 && IsLastMoveCard(PlayerCardList.entry[e].card)) marks |= CardMarkLastMove;
    PaintCardWindow(w, PlayerCardPicture(e), marks, e >= 0 ? &Shown[e] : nullptr);
}

LResult PlayerCardProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    int e = EntryOf(w);
    switch (msg) {
    case MsgEraseBackground:
        // A picture that covers the window needs no background under it, so the erase is reported
        // as done.
        if (CardPictureCovers(PlayerCardPicture(e))) return 1;
        break;
    case MsgPaint: PaintPlayerCard(w, e); return 0;
    case MsgLButtonDown:
        if (e >= 0) StartCardDrag(w, lp, PlayerCardList.entry[e].x, PlayerCardList.entry[e].y);
        return 0;
    case MsgMouseMove:
        if (e >= 0) {
            ContinueCardDrag(w, lp, &PlayerCardList.entry[e].x, &PlayerCardList.entry[e].y);
            SetCaptureHint(e);
        }
        return 0;
    case MsgMouseLeave: ClearCaptureHintFor(e); return 0;
    case MsgLButtonUp:
    case MsgCaptureLost: EndCardDrag(w); return 0;
    // Enter in the player area and PostSitOutClick post this message too, so mouse and keyboard
    // play through one path.
    case MsgLButtonDoubleClick:
        // A captured card shows the captures.
        if (e >= 0 && PlayerCardList.entry[e].state == EntryCaptured) CaptureClick();
        else HandCardPlayed(e);
        return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}
