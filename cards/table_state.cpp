// The table state of a month: card records, field slots, stock and card lists, with the
// operations that move a card out of the stock and onto the field.
#include "cards/table_state.h"

#include "cards/game_state.h"
#include "cards/random.h"

// Keeps the card records, the field slots and the stock in step. ResetCardModel puts all 48 cards
// in the stock, DrawFromStock takes them out one at a time, and TakeFieldSlot and FreeFieldSlot
// link a card and its slot from both sides. Coordinates are copied from DeckPosition, TurnPosition
// and the slots, so these must be set before the calls that read them.
const int SeatHandPlace[ComputerCount] = {PlaceHand1, PlaceHand2};

// A こいこい hand holds eight cards.
int DealtHandSize() { return CurrentGame == GameKoikoi ? 8 : HandSize; }

CardRecordEntry CardRecord[CardCount];
FieldSlotEntry FieldSlot[FieldSlotLimit];
StockTable Stock;
TablePoint DeckPosition;
TablePoint TurnPosition;
CardList PlayerCardList;
CardList SeatCardList[ComputerCount];

int AppendCardEntry(CardList& list, int state, int card, int x, int y) {
    if (list.count < 0 || list.count >= CardListLimit) return -1;
    int e = list.count++;
    list.entry[e] = CardEntry{state, card, x, y};
    return e;
}

// A random draw chooses a stock position uniformly, swaps it with the top entry and takes the
// top; a stacked deal names the position itself.
CardId DrawFromStock(int mode) {
    if (Stock.top < 0 || Stock.top >= CardCount) return -1;
    if (mode > Stock.top) return -1;
    int i = mode >= 0 ? mode : RandomBelow(Stock.top + 1);
    CardId card = Stock.card[i];
    // The live stock is entries 0 to top. With top 47 and i 5, the drawn card goes to 47 and the
    // old top card to 5; lowering top to 46 then drops the drawn card without leaving a gap.
    Stock.card[i] = Stock.card[Stock.top];
    Stock.card[Stock.top] = card;
    Stock.top--;
    if (!IsCard(card)) return -1;
    CardRecord[card].place = PlaceTurned;
    CardRecord[card].x = TurnPosition.x;
    CardRecord[card].y = TurnPosition.y;
    return card;
}

int FindInStock(CardId card) {
    for (int i = 0; i <= Stock.top && i < CardCount; i++)
        if (Stock.card[i] == card) return i;
    return -1;
}

// Takes the lowest free slot; the card's place is left unchanged.
void TakeFieldSlot(CardId card) {
    if (!IsCard(card)) return;
    for (int s = 0; s < FieldSlotLimit; s++) {
        if (FieldSlot[s].card != -1) continue;
        if (s >= FieldSlotCount) LayOutOverflowSlots();
        FieldSlot[s].card = card;
        CardRecord[card].slot = s;
        CardRecord[card].x = FieldSlot[s].x;
        CardRecord[card].y = FieldSlot[s].y;
        return;
    }
    CardRecord[card].slot = NoSlot;
}

void FreeFieldSlot(CardId card) {
    if (!IsCard(card)) return;
    int s = CardRecord[card].slot;
    // The slot is emptied only while it still holds this card, so an outdated slot number cannot
    // remove another one.
    if (s >= 0 && s < FieldSlotLimit && FieldSlot[s].card == card) FieldSlot[s].card = -1;
    CardRecord[card].slot = NoSlot;
}

void LayOutOverflowSlots() {
    const FieldSlotEntry& left = FieldSlot[6];
    const FieldSlotEntry& right = FieldSlot[7];
    for (int j = 0; j < FieldOverflowCount; j++) {
        FieldSlotEntry& s = FieldSlot[FieldSlotCount + j];
        // Even j lie midway between slot 6 and the deck, odd j between the deck and slot 7. Each
        // further pair adds a quarter card to y: at height 62 that is 15, so j = 2 and 3 get
        // DeckPosition.y + 15.
        s.x = j % 2 == 0 ? (left.x + DeckPosition.x) / 2 : (DeckPosition.x + right.x) / 2;
        s.y = DeckPosition.y + (j / 2) * (CardHeight / 4);
    }
}

int CountCardsAt(const CardSet& set, int place) {
    int n = 0;
    for (int i = 0; i < set.count; i++) n += CardRecord[set.cards[i]].place == place;
    return n;
}

void ResetCardModel() {
    for (int s = 0; s < FieldSlotLimit; s++) FieldSlot[s].card = -1;
    for (int c = 0; c < CardCount; c++) {
        Stock.card[c] = c;
        CardRecord[c] = CardRecordEntry{PlaceStock, DeckPosition.x, DeckPosition.y, NoSlot};
    }
    Stock.top = CardCount - 1;
    CardList* lists[] = {&PlayerCardList, &SeatCardList[0], &SeatCardList[1]};
    for (CardList* list : lists) {
        for (CardEntry& e : list->entry) e.state = EntryInHand;
        list->count = 0;
    }
}
