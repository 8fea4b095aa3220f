// The set-up of a month: deal, field class, participation, dealer, the opening plays.
#pragma once

// Sets up the month MonthIndex and returns with the human to play (or sitting the month out).
void StartMonth();
// After a change of language: the main window's title and the seats' titles shown again.
void ShowTitlesAgain();
// The steps every game's set-up shares. Every card to the stock, every card window hidden, the
// lists empty, the opponents silent; the month's end and its combinations cleared.
void ClearTableForMonth();
// The human's dealt hand, the first `count` entries of its list: sorted by points (higher first,
// then by card number), none selected, laid side by side across the player area.
void LayOutDealtHand(int count);
