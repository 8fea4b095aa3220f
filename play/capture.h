// Playing a card: the matching rule, the human's play with its turned stock card, and the
// placing and capturing half of a computer player's play.
#pragma once

enum : int {
    NoCard = -1,
    OverOffset = 4,  // a capturing card lies this far right of and below the card it takes
};

// A computer player's captured cards in the order they glide into its panel: the hand card and
// what it took, then the turned card and what it took. Those that were field cards give up
// their slots.
struct Captures {
    int card[8];
    bool wasField[8];
    int n = 0;
    void Add(int c, bool field) {
        if (n >= 8) return;
        card[n] = c;
        wasField[n] = field;
        n++;
    }
};

// Appends the captured cards to the list of panel 0 or 1, each gliding in from the table, in
// the order they were captured; the panel is laid out afterwards.
void GlideIntoPanel(int panel, const Captures& got);

// Turns up a random stock card: it shows face up at the turn position, and turning up the last
// one ends the stock (ModeStockEmpty) and removes the deck picture. -1 when the stock is empty.
int TurnUpStockCard();
// The matching rule (rules/matching.h) for the human's card just played or turned: of two field
// cards of unequal points the human chooses. Captured cards go to the human's pile and list.
// Returns the lowest field card captured, or NoCard.
int TakeMatches(int card);
// The human plays PlayerCardList entry `entry` (in the hand), then turns a stock card.
void PlayHumanCard(int entry);
// The whole play of the computer player at table position 1 or 2: its chosen hand card and the
// turned stock card, each taking the lower of two field cards of its month, the captured cards
// gliding into its panel. Does nothing once the month has ended.
void ComputerTurn(int position);
