// The matching rule of both games.
#include "rules/matching.h"

#include "cards/table_state.h"

// Lists the field cards sharing a card's month, then narrows that list and its count to the cards
// actually taken.
int FieldCandidates(int card, int candidates[3]) {
    int n = 0;
    if (!IsCard(card)) return 0;
    for (int k = 0; k < CardsPerMonth && n < 3; k++) {
        int c = MonthCard(CardMonth(card), k);
        if (c != card && CardRecord[c].place == PlaceField) candidates[n++] = c;
    }
    return n;
}

int MatchesTaken(const int candidates[3], int n, int chosenOfTwo, int taken[3]) {
    if (n == 2) {
        // A choice that names neither candidate falls back to the first one.
        taken[0] = chosenOfTwo == candidates[1] ? candidates[1] : candidates[0];
        return 1;
    }
    int count = n == 3 ? 3 : n == 1 ? 1 : 0;
    for (int i = 0; i < count; i++) taken[i] = candidates[i];
    return count;
}
