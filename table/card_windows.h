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

// A double-click on a hand card: plays the card of PlayerCardList entry e when play allows it,
// and starts the month the human sits out when the deal has posted that click.
void PlayHandCard(int entry);
