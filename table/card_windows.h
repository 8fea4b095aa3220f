// The card windows of the table, as the card model and the game flow use them.
#pragma once

// A card just turned up from the stock is shown face up at the turn position: its table window
// goes to the top of the window order, shows at the turn position in card size and repaints.
// With `stockEmpty` the deck picture at the deck position is invalidated so it disappears.
// The main window is then updated at once.
void ShowTurnedUpCard(int card, bool stockEmpty);
