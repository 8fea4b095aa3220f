// The game flow of a month, for both games: the human's move with the computer
// plays that follow it, the month end, the tidying between months and the month the human
// sits out.
#pragma once

// The human double-clicked PlayerCardList entry `entry` (in the hand, while ModePlaying): the
// play, the computer plays up to the human's next turn, and at a month's end the score
// table, the next month or the end of the match.
void HumanMove(int entry);
// A double-click on a hand card: plays the card of PlayerCardList entry e when play allows it,
// and starts the month the human sits out when the deal has posted that click.
void PlayHandCard(int entry);
// Whether the game waits for the human's card: a month in play with cards in the human's hand.
bool WaitingForHuman();
// HumanMove's two halves: the play with the computer plays after it and the announcements,
// true when the month is over; then the score table and the next month.
bool PlayHumanTurn(int entry);
void EndMonth();
// The computer players who play before the human in the month's first round.
void OpeningPlays();
// After a month's settlement: the next month, or after the twelfth the end of the match and,
// when the player plays on, the next match.
void NextMonth();
// Tidies the table between two months.
void ClearTable();
// The month the human sits out: random results for the three opponents who play, the fees,
// the month's outcome as a message, and on to the next month.
void SitOutMonth();
// The sat-out month settled with the results of the first two opponents who play (the third
// gets what makes them sum to zero), before the field class: the scores, the fees to the
// best of them, and the message with the month's outcome.
void SettleSatOutMonth(int first, int second);
// "花札：八八", "花札：馬鹿っ花" or "花札：こいこい" for the current game.
const char* GameTitle();
// The captions between months and after a match: the game's title, the player's name and the
// names of the two players at the table.
void ShowPlainCaptions();
// Shows a message of the game in the message dialog, owned by the main window; the pointer
// goes back afterwards.
void ShowGameMessage(const char* text, const char* caption);
