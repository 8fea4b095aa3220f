// Playing a card: the matching rule, the human's play with its turned stock card, and the
// placing and capturing half of a computer player's play.
#pragma once

enum : int {
    NoCard = -1,
    PlayGlide = 15,  // glide factor of every card of a play
    OverOffset = 4,  // a capturing card lies this far right of and below the card it takes
};

// Turns up a random stock card: it shows face up at the turn position, and turning up the last
// one ends the stock (ModeStockEmpty) and removes the deck picture. -1 when the stock is empty.
int TurnUpStockCard();
// The field cards of the card's month, ascending; returns how many (0 … 3).
int FieldCandidates(int card, int candidates[3]);
// The human's half of the matching rule for a card just played or turned: with no field card
// of its month it stays on the field, with one it takes it, with two of unequal points the
// human chooses, with three it takes all. Captured cards go to the human's pile and list.
// Returns the lowest field card captured, or NoCard.
int TakeMatches(int card);
// The human plays PlayerCardList entry `entry` (in the hand), then turns a stock card.
void PlayHumanCard(int entry);
// The whole play of the computer player at table position 1 or 2: its chosen hand card and the
// turned stock card, each taking the lower of two field cards of its month, the captured cards
// gliding into its panel. Does nothing once the month has ended.
void ComputerTurn(int position);
