// The stacked deal: a computer player's hand starts with a few chosen cards out of the stock.
#include "rules/computer_deal.h"

#include "cards/month_state.h"
#include "cards/random.h"
#include "characters/roster.h"

// The card patterns: lists from which a run of consecutive entries is given.
static const int AkatanPattern[] = {9, 5, 1, 2, 6, 10};
static const int AotanPattern[] = {33, 37, 21, 22, 34, 38};
static const int BrightPattern[] = {0, 44, 28, 2, 8, 47, 40, 10, 30, 42};
static const int ChaffPattern[] = {2, 6, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47};
static const int AnimalPattern[] = {20, 38, 36, 27, 24, 22};
enum : int { UnfavouredPattern = 5 };

// Hands 0 and 1 belong to table positions 1 and 2; any other k has strength 0.
static int Strength(int k) {
    int opponent = k == 0 || k == 1 ? TableOpponent[k + 1] : -1;
    return opponent >= 0 && opponent < RosterSize ? Roster[opponent].strength : 0;
}

// From the fourth month on, the human leading every chosen opponent favours the hand, and a tie is
// enough to prevent it; a fee of 20 or more favours it regardless of the totals.
bool ComputerDealFavoured(int k) {
    bool favoured = false;
    if (MonthIndex >= 3) {
        favoured = true;
        for (int i = 0; i < ChosenInMatch(); i++)
            if (MatchTotal[i + 1] >= MatchTotal[0]) favoured = false;
    }
    if (CurrentFoldFee >= 20) favoured = true;
    // With strength 70, rolls of 71 to 99 cancel the favour, so it survives 71 rolls in 100.
    if (Strength(k) < Random() % 100) favoured = false;
    return favoured;
}

// A favoured hand can also draw pattern 5, except in 馬鹿っ花, where the choice is 0 to 2.
int ChooseDealPattern(bool favoured, int game) {
    if (!favoured) return UnfavouredPattern;
    return Random() % (game == GameBakappana ? 3 : 6);
}

static int Run(const int* list, int start, int length, int cards[6]) {
    for (int i = 0; i < length; i++) cards[i] = list[start + i];
    return length;
}

int DealPatternCards(int pattern, int cards[6]) {
    switch (pattern) {
    case 0: return Run(AkatanPattern, Random() % 3, 3, cards);
    case 1: return Run(AotanPattern, Random() % 3, 3, cards);
    case 2: return Run(BrightPattern, Random() % 5, 4, cards);
    case 3: {
        int s = Random() % 12;
        for (int i = 0; i < 3; i++) cards[i] = s + i;
        return 3;
    }
    case 4: {
        // Three to six separate picks, so the same card can come up twice.
        int picks = Random() % 4 + 3;
        for (int i = 0; i < picks; i++) cards[i] = ChaffPattern[Random() % 12];
        return picks;
    }
    default: return Run(AnimalPattern, Random() % 3, 3, cards);
    }
}

// SeatPlayers must have run, as the strength is looked up through TableOpponent; the list's count
// is set beforehand by ResetTable, not here.
void DealComputerHand(int k) {
    if (k != 0 && k != 1) return;
    CardList& hand = SeatCardList[k];
    int place = SeatHandPlace[k];
    int pattern = ChooseDealPattern(ComputerDealFavoured(k), CurrentGame);
    int cards[6];
    int n = DealPatternCards(pattern, cards);
    int next = 0;
    for (int i = 0; i < n && next < HandSize; i++) {
        int at = FindInStock(cards[i]);
        // The human's hand and the field are dealt earlier, so a pattern card may be gone from the
        // stock; it is skipped without using up a hand entry.
        if (at < 0) continue;
        int card = DrawFromStock(at);
        if (card < 0) continue;
        hand.entry[next++].card = card;
        CardRecord[card].place = place;
    }
    // Random cards fill the rest: three pattern cards found leave four to draw for a hand of
    // seven. A failed draw ends the filling early.
    while (next < HandSize) {
        int card = DrawFromStock(DrawRandom);
        if (card < 0) break;
        hand.entry[next++].card = card;
        CardRecord[card].place = place;
    }
}
