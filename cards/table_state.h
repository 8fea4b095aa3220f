// The table state of a month: where each card lies, the field slots, the stock and the players'
// card lists. One instance of each, reset at the start of every month.
#pragma once
#include "cards/card_sets.h"

// CardPlace codes: where a card lies.
enum CardPlace : int {
    PlaceHand0 = 0,   // the hand of table position 0, the human
    PlaceHand1 = 1,   // the hand of table position 1, computer 0
    PlaceHand2 = 2,   // the hand of table position 2, computer 1
    PlaceStock = 3,   // in the stock, face down (never painted)
    PlaceField = 4,   // on the field, in the slot its record names
    PlaceTurned = 5,  // just turned up from the stock, at the turn position
    PlacePile0 = 6,   // the captured pile of table position 0
    PlacePile1 = 7,
    PlacePile2 = 8,
};
enum : int { TablePositions = 3, ComputerCount = 2 };
inline int HandPlace(int position) { return position; }
inline int PilePlace(int position) { return position + 6; }
// The hand code of computer k (table position k + 1).
extern const int SeatHandPlace[ComputerCount];

// One record per card, indexed by CardId. x, y is the card's table window in the main window's
// client area; slot is meaningful only while the card lies on the field.
struct CardRecordEntry {
    int place;
    int x;
    int y;
    int slot;
};
extern CardRecordEntry CardRecord[CardCount];

// The field slots. The table layout places slots 0 … 13 around the stock pile. At most sixteen
// cards can lie on the field at once (two months of three in the deal, then one card of each
// other month), so the slots from 14 on take what does not fit: they stand in the gaps beside
// the stock pile and are handed out only when 0 … 13 are all taken. Packing the field walks all
// FieldSlotLimit slots, so a card in a slot beside the pile moves into a freed table slot.
enum : int {
    FieldSlotCount = 14,     // the slots of the table layout
    FieldOverflowCount = 6,  // the slots beside the stock pile
    FieldSlotLimit = FieldSlotCount + FieldOverflowCount,
    NoSlot = -1,
};
struct FieldSlotEntry {
    int card;  // the CardId lying in the slot, or -1 when it is free
    int x;
    int y;
};
extern FieldSlotEntry FieldSlot[FieldSlotLimit];

// The cards not yet dealt or turned up are card[0 … top]; their order carries no meaning. The
// stock is empty when top is -1.
struct StockTable {
    int card[CardCount];
    int top;
};
extern StockTable Stock;

// A place on the table, in the main window's client area.
struct TablePoint {
    int x = 0, y = 0;
};

// Where the stock pile is drawn and every card window parks at the start of a month, and
// where a turned-up card lies (4 pixels right of and below the deck position). The table
// layout computes both.
extern TablePoint DeckPosition;
extern TablePoint TurnPosition;

// The card lists of the human (PlayerCardList) and of computer 0 and 1 (SeatCardList). Entries
// 0 … 6 are the dealt hand; captured cards are appended at count. Room for the seven dealt
// cards and all 48: a computer player appends its played card and every card it captures.
enum CardEntryState : int {
    EntryPlayed = 0,    // played from the hand
    EntryInHand = 1,    // in the hand (a computer player's: face down)
    EntryFaceUp = 2,    // a computer player's hand card shown face up
    EntryCaptured = 3,  // captured (the human's: laid out in the player area)
    EntryWaiting = 4,   // the human's capture still on the table until the player area is laid out
};
enum : int { HandSize = 7, CardListLimit = HandSize + CardCount };
// The entries of the dealt hand in the current game: HandSize, in こいこい eight.
int DealtHandSize();
struct CardEntry {
    int state;
    int card;
    int x;
    int y;
};
struct CardList {
    CardEntry entry[CardListLimit];
    int count;
};
extern CardList PlayerCardList;
extern CardList SeatCardList[ComputerCount];

// Appends an entry at count and returns its index, or -1 when the list is full.
int AppendCardEntry(CardList& list, int state, int card, int x = 0, int y = 0);

// The DrawFromStock mode besides a stock position (0 or more): a random card.
enum : int { DrawRandom = -1 };
// Takes a card out of the stock: the one at the stock position `mode`, or a random one. The card
// gets place 5 and the turn position. Returns -1 and changes nothing when the stock is empty or
// the position is not in it.
CardId DrawFromStock(int mode);
// The stock position that holds the card, or -1 when the card is not in the stock.
int FindInStock(CardId card);
// Gives a card being laid on the field the lowest free slot and that slot's position; the caller
// sets its place to 4 and moves its window there. With every slot taken the card gets slot -1
// and keeps its position.
void TakeFieldSlot(CardId card);
// Frees the slot of a card taken from the field, only if that slot really holds the card.
void FreeFieldSlot(CardId card);
// Places the slots beside the stock pile from slots 6 and 7 and the deck position: the first
// in the gap left of the pile, the second in the gap right of it, further pairs a quarter card
// lower each. Run by TakeFieldSlot before it hands one out, and by the field layout.
void LayOutOverflowSlots();

// How many cards of the set lie at the place.
int CountCardsAt(const CardSet& set, int place);

// The start of a month: every card in the stock (entry i is card i) with place 3 at the deck
// position, every slot free, every list entry in state 1 (its card is left for the deal to
// overwrite), the counts 0.
void ResetCardModel();
