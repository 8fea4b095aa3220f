// The capture hint: which hand card is hinted, which field cards are framed, and the frame.
#include "table/capture_hint.h"
#include "state/app_state.h"
#include "cards/table_state.h"
#include "state/settings.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "table/window_set.h"

static int HintEntry = -1;

// The card of the hinted entry while it is still in the hand, else -1.
static int HintedHandCard() {
    if (HintEntry < 0 || HintEntry >= CardListLimit || HintEntry >= PlayerCardList.count) return -1;
    const CardEntry& e = PlayerCardList.entry[HintEntry];
    return e.state == EntryInHand && IsCard(e.card) ? e.card : -1;
}

bool IsHintedFieldCard(int card) {
    if (!CaptureHintsOn || ModalOpen == 1 || GameMode != ModePlaying || !IsCard(card)) return false;
    int hand = HintedHandCard();
    return hand >= 0 && CardRecord[card].place == PlaceField && CardMonth(card) == CardMonth(hand);
}

// The field cards of a month, repainted so their frames come or go.
static void RepaintMonthOnField(int card) {
    if (!IsCard(card)) return;
    for (int rank = 0; rank < CardsPerMonth; ++rank) {
        int c = MonthCard(CardMonth(card), rank);
        if (CardRecord[c].place == PlaceField && TableCardWindow[c]) InvalidateWin(TableCardWindow[c], nullptr, false);
    }
}

void SetCaptureHint(int entry) {
    int before = HintedHandCard();
    HintEntry = entry;
    int after = HintedHandCard();
    if (before == after) return;
    RepaintMonthOnField(before);
    if (after >= 0 && CardMonth(after) != (before >= 0 ? CardMonth(before) : -1)) RepaintMonthOnField(after);
}

void ClearCaptureHint() { SetCaptureHint(-1); }

void ClearCaptureHintFor(int entry) {
    if (entry == HintEntry) ClearCaptureHint();
}

// Three pixels of bright yellow inside a dark line: clear on the light faces and the dark ones.
void DrawCaptureHintFrame(Canvas* c, int width, int height) {
    const Rgb light{255, 224, 0}, dark{0, 0, 0};
    FrameRect(c, Rect{0, 0, width, height}, dark);
    for (int i = 1; i <= 3; ++i) FrameRect(c, Rect{i, i, width - i, height - i}, light);
}
