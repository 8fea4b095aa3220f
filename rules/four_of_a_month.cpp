// The four-of-a-month correction of the dealt field.
#include "rules/four_of_a_month.h"

#include <algorithm>

#include "cards/table_state.h"

// The six cards dealt to the field, sorted ascending; fewer when some slot is empty.
static int DealtField(int field[6]) {
    int n = 0;
    for (int s = 0; s < FieldSlotLimit && n < 6; s++)
        if (IsCard(FieldSlot[s].card) && CardRecord[FieldSlot[s].card].place == PlaceField)
            field[n++] = FieldSlot[s].card;
    std::sort(field, field + n);
    return n;
}

bool CorrectFourOfAMonth(int* returned, int* replacement) {
    int field[6];
    int n = DealtField(field);
    int first = -1;
    for (int i = 0; i + 3 < n && i < 3; i++) {
        if (CardRank(field[i]) == 0 && field[i + 3] == field[i] + 3) {
            first = field[i];
            break;
        }
    }
    if (first < 0 || Stock.top >= CardCount - 1) return false;
    // The replacement is drawn while the returned card still lies on the field, so it can
    // never be that card.
    int card = DrawFromStock(DrawRandom);
    if (card < 0) return false;
    Stock.top++;
    Stock.card[Stock.top] = first;
    CardRecord[card] = CardRecord[first];
    int slot = CardRecord[card].slot;
    if (slot >= 0 && slot < FieldSlotLimit) FieldSlot[slot].card = card;
    CardRecord[first] = CardRecordEntry{PlaceStock, DeckPosition.x, DeckPosition.y, NoSlot};
    if (returned) *returned = first;
    if (replacement) *replacement = card;
    return true;
}
