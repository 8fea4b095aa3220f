// Definitions of the participation, seating and dealer state.
#include "rules/participation.h"

int TakesPart[MaxChosen];
int OpponentsIn = 0;
int HumanPlays = 1;
int CurrentFoldFee = 0;
int FoldFee[MatchSeatLimit];
int TableOpponent[3] = {-1, 0, 1};
int TableSeat[3] = {0, 1, 2};
int Dealer = 0;
