// The card windows of the table, the player area that holds the human's cards, and what the
// card model and the game flow ask of them.
#pragma once

// A card just turned up from the stock is shown face up at the turn position: its table window
// goes to the top of the window order, shows at the turn position in card size and repaints.
// With `stockEmpty` the deck picture at the deck position is invalidated so it disappears.
// The main window is then updated at once.
void ShowTurnedUpCard(int card, bool stockEmpty);

// The hand entry chosen with the numeric keypad, or NoSelection; none after every deal and
// after Enter has played it.
enum : int { NoSelection = -1 };
extern int SelectedHandEntry;

// What a double-click on the hand card of PlayerCardList entry e starts: the game's flow sets it
// (PlayHandCard in play/turns.h) before the first window is made.
extern void (*HandCardPlayed)(int entry);
