// The computer players' card choice: deterministic, the same for every character, different
// for the two table positions through their place weights.
#include "characters/card_choice.h"

#include "cards/month_state.h"
#include "rules/matching.h"

const int PlaceWeight[2][9] = {
    // human's hand, hand 1, hand 2, stock, field, turned up, human's pile, pile 1, pile 2
    {0, 2, -10, 2, 4, 2, 0, 2, -90},     // table position 1
    {-4, -10, 2, 2, 4, 2, -90, -90, 2},  // table position 2
};

static const int* WeightRow(int position) { return PlaceWeight[position == 2 ? 1 : 0]; }

static int Weight(const int* row, int card) {
    int place = CardRecord[card].place;
    return place >= 0 && place < 9 ? row[place] : 0;
}

static int AverageWeight(const int* row, const CardSet& set) {
    int sum = 0;
    for (int i = 0; i < set.count; i++) sum += Weight(row, set.cards[i]);
    return sum / set.count;
}

// The player's cards of a given point value that are face down in its hand or captured.
static int OwnCardsOfPoints(int position, int points) {
    const CardList& list = SeatCardList[position == 2 ? 1 : 0];
    int n = 0;
    for (int e = 0; e < list.count && e < CardListLimit; e++) {
        const CardEntry& entry = list.entry[e];
        if ((entry.state == EntryInHand || entry.state == EntryCaptured) && IsCard(entry.card) &&
            CardPoints[entry.card] == points)
            n++;
    }
    return n;
}

// A card of a combination is worth the average weight of where that combination's cards lie.
// Late in the month (the human holding five cards or fewer), a ribbon or a 0-point card is
// worth how many of its kind the player already has, once that is 5 ribbons or 10 0-point
// cards; in 馬鹿っ花 likewise 5 10-point cards.
int CardValue(int position, int card) {
    if (!IsCard(card)) return 0;
    const int* w = WeightRow(position);
    int points = CardPoints[card];
    bool late = HumanHandCount < 6;
    int v = 1;
    if (InSet(AkatanSet, card)) v = AverageWeight(w, AkatanSet);
    if (InSet(AotanSet, card)) v = AverageWeight(w, AotanSet);
    if (InSet(BrightSet, card)) v = AverageWeight(w, BrightSet);
    if (points == 5 && late) {
        v += OwnCardsOfPoints(position, 5);
        if (v < 5) v = 0;
    }
    if (points == 0 && late) {
        v += OwnCardsOfPoints(position, 0);
        if (v < 10) v = 0;
    }
    if (CurrentGame != GameBakappana) {
        if (InSet(InoshikachoSet, card)) v = AverageWeight(w, InoshikachoSet);
    } else {
        if (points == 10 && late) {
            v += OwnCardsOfPoints(position, 10);
            if (v < 5) v = 0;
        }
        if (InSet(RainSet, card)) v = AverageWeight(w, RainSet);
    }
    return v < 0 ? 0 : v;
}

// With nothing to take, a card is best kept unless the player holds more of its month; one
// field card is worth its points and both cards' combination values; two field cards take the
// lower one; three are barely worth playing for.
PlayEvaluation EvaluatePlay(int position, int card) {
    PlayEvaluation e{0, 0, {-1, -1, -1}};
    if (!IsCard(card)) return e;
    int m = CardMonth(card);
    e.n = FieldCandidates(card, e.candidates);
    int a1 = 0, a2 = 0, s = 0, k = 0;
    for (int c = MonthCard(m, 0); c <= MonthCard(m, 3); c++) {
        // clang-format off
        switch (CardRecord[c].place) {
        case PlaceHand1: a1++; break;
        case PlaceHand2: a2++; break;
        case PlaceStock: s++; break;
        case PlacePile0: case PlacePile1: case PlacePile2: k++; break;
        default: break;
        }
        // clang-format on
    }
    int own = position == 2 ? a2 : a1;
    int px = CardPoints[card];
    switch (e.n) {
    case 0:
        if (own == 2 && k == 2) e.score = (20 - px) / 2;
        else if (own == 2) e.score = a1;
        else if (own == 3 || own == 4) e.score = (20 - px) / 2 + 1;
        else e.score = -1 - px;
        break;
    case 1: {
        int f = e.candidates[0], pf = CardPoints[f];
        if (s > 0 && pf < 10) e.score = CardValue(position, f) + CardValue(position, card) + px + pf;
        else e.score = (5 * pf) / 4 + CardValue(position, f) + CardValue(position, card) + px;
        break;
    }
    case 2: {
        int f = e.candidates[0];
        e.score = (5 * CardPoints[f]) / 4 + CardValue(position, f) + CardValue(position, card) + px;
        break;
    }
    default: e.score = 1; break;
    }
    return e;
}

int ChooseComputerCard(int position, PlayEvaluation* chosen) {
    if (position != 1 && position != 2) return -1;
    const CardList& hand = SeatCardList[position - 1];
    int best = -1;
    PlayEvaluation bestEval{};
    for (int i = 0; i < HandSize; i++) {
        if (hand.entry[i].state == EntryPlayed || !IsCard(hand.entry[i].card)) continue;
        PlayEvaluation e = EvaluatePlay(position, hand.entry[i].card);
        if (best < 0 || e.score > bestEval.score) {
            best = i;
            bestEval = e;
        }
    }
    if (best >= 0 && chosen) *chosen = bestEval;
    return best;
}
