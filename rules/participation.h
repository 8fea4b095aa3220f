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

enum : int { FoldFeeStep = 12 };  // the fee on offer starts at 12 and rises by 12 at each 行く

// The start of a month: every chosen opponent takes part, nobody has paid a fee.
void ResetParticipation();
// One pass of fold decisions by the computer players: one or two random attempts, each
// making a still-playing opponent fold at the fee on offer, then the first one still in says
// it goes on. Returns 1 when at most two opponents are left, so the human plays and can only
// confirm.
int FoldPass();
// The participation dialog's steps: opening it offers the fee 12 and runs a pass; 行く raises
// the fee by 12 and runs another; 下りる makes the human sit the month out at the fee on offer.
// The first two return FoldPass's answer.
int OpenParticipation();
int ParticipationGoOn();
void ParticipationFold();
// The participation step of the month's set-up: with more than two opponents chosen the
// participation dialog decides who plays; afterwards every chosen opponent's balloon is hidden.
void RunParticipation();
