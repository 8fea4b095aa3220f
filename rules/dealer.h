// The seating of the month, the computer players' and the human's dice, the choice of the
// dealer (親) and the roles of the three players at the table.
#pragma once
#include <cstddef>
#include "cards/month_state.h"

// Role texts by role 0 … 2: the dealer, then 胴ニ, then びき.
extern const char* const RoleText[3];
// The role of table position p this month: (Dealer − p + 3) % 3.
int RoleOf(int position);

// Seats the first two chosen opponents that take part at table positions 1 and 2 and rolls
// their dice (every month, also when the dice are not used).
void SeatPlayers();
// From the second month on with two opponents the dealer is the position that scored most in
// the previous month (ties to the earlier position); otherwise the dice decide, where the human
// wins every tie and a tie of the two computer players above the human goes to position 2.
bool DealerByLastMonth();
void ChooseDealerByScores();
// Sums every position's dice and makes the best throw the dealer.
void ChooseDealerByDice();
// A computer player's roll as it announces it: "3，5で 8" and its own ending.
void FormatDiceAnnouncement(int position, char* text, size_t size);
// The dealer by dice sums of positions 0, 1, 2.
int DealerByDice(int human, int first, int second);
// The dealer by the previous month's scores of the seats at positions 0, 1, 2.
int DealerByScores(int human, int first, int second);

// The human's roll in the dice dialog: the dice tumble for 20 … 29 timer ticks (DiceRollCount),
// changing at each paint, and the last paint before they stop is the roll.
void StartDiceRoll();
void PaintDiceRoll();
// One tick of the dice dialog's timer; true once the dice have stopped.
bool DiceTick();
