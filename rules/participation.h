// Who plays the month: the fold decisions, the fee on offer, the seating of the two computer
// players at the table and the dealer.
#pragma once
#include "opponents/roster.h"
#include "play/month_state.h"

extern int TakesPart[MaxChosen];       // per chosen opponent: 1 plays this month, 0 folded
extern int OpponentsIn;                // chosen opponents still taking part
extern int HumanPlays;                 // 1 when the human plays this month
extern int CurrentFoldFee;             // the fold fee on offer, in 文
extern int FoldFee[MatchSeatLimit];    // per match seat: 0, or minus the fee it folded at
// The seating by table position (0 the human, 1 and 2 the computer players): the OpponentId
// (-1 for the human) and the match seat.
extern int TableOpponent[3];
extern int TableSeat[3];
extern int Dealer;                     // the table position of the dealer (親)
