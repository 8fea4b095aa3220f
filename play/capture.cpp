// The matching rule and the human's play: a card takes the field cards of its month, a card
// with nothing to take stays on the field, and the turned stock card does the same.
#include "play/capture.h"

#include "cards/game_state.h"
#include "cards/table_state.h"
#include "cards/month_state.h"
#include "rules/matching.h"
#include "table/card_windows.h"
#include "table/choose_field_card.h"
#include "table/glide.h"
#include "table/last_move.h"

int TurnUpStockCard() {
    CardId card = DrawFromStock(DrawRandom);
    if (!IsCard(card)) return NoCard;
    bool empty = Stock.top < 0;
    if (empty) GameMode = ModeStockEmpty;
    ShowTurnedUpCard(card, empty);
    return card;
}

static void CaptureForHuman(int card) {
    CardRecord[card].place = PlacePile0;
    AppendCardEntry(PlayerCardList, EntryWaiting, card);
    TurnGain += CardPoints[card];
    FreeFieldSlot(card);
}

// Two field cards of equal points are alike to the human, so the lower one is taken without
// asking.
static int ChooseOfTwo(int first, int second) {
    if (CardPoints[first] == CardPoints[second]) return first;
    return ChooseFieldCard(first, second);
}

int TakeMatches(int card) {
    if (!IsCard(card)) return NoCard;
    int cand[3];
    int n = FieldCandidates(card, cand);
    if (n == 0) {
        CardRecord[card].place = PlaceField;
        return NoCard;
    }
    CardRecord[card].place = PlacePile0;
    int taken[3];
    int k = MatchesTaken(cand, n, n == 2 ? ChooseOfTwo(cand[0], cand[1]) : NoCard, taken);
    for (int i = 0; i < k; i++) CaptureForHuman(taken[i]);
    return taken[0];
}

void PlayHumanCard(int entry) {
    TurnGain = 0;
    BeginLastMove();
    if (entry < 0 || entry >= PlayerCardList.count || entry >= CardListLimit) return;
    CardEntry& e = PlayerCardList.entry[entry];
    int played = e.card;
    if (e.state != EntryInHand || !IsCard(played)) return;

    int taken = TakeMatches(played);
    if (taken != NoCard) {
        e.state = EntryWaiting;
        CardRecord[played].x = CardRecord[taken].x + OverOffset;
        CardRecord[played].y = CardRecord[taken].y + OverOffset;
        GlidePlayerCard(GlideOntoTable, entry, played, PlayGlide);
        TurnGain += CardPoints[played];
    } else {
        TakeFieldSlot(played);
        e.state = EntryPlayed;
        GlidePlayerCard(GlideOntoTable, entry, played, PlayGlide);
        TurnGain -= CardPoints[played];
    }

    int turned = TurnUpStockCard();
    if (!IsCard(turned)) return;
    taken = TakeMatches(turned);
    if (taken != NoCard) {
        AppendCardEntry(PlayerCardList, EntryWaiting, turned);
        GlideCard(turned, TurnPosition.x, TurnPosition.y, CardRecord[taken].x + OverOffset,
                  CardRecord[taken].y + OverOffset, PlayGlide);
        TurnGain += CardPoints[turned];
    } else {
        // The turned card's window jumps to its slot at the field reflow that follows.
        TakeFieldSlot(turned);
        TurnGain -= CardPoints[turned];
    }
}
