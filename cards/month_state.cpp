// Definitions of the month's state besides the cards.
#include "cards/month_state.h"

// Holds the month's shared variables; the starting seating puts the human at position 0 and
// opponents 0 and 1 at positions 1 and 2, in match seats 1 and 2.
int HumanHandCount = 0;
int MonthEnded = 0;
int TurnGain = 0;

int TakesPart[MaxChosen];
int OpponentsIn = 0;
int HumanPlays = 1;
int CurrentFoldFee = 0;
int FoldFee[MatchSeatLimit];
int TableOpponent[TablePositions] = {-1, 0, 1};
int TableSeat[TablePositions] = {0, 1, 2};
int Dealer = 0;

int DiceRoll[TablePositions][2];
int DiceSum[TablePositions];
int DiceRollCount = 0;

int FieldClass = 0;
int CarriedClass = 0;

int HandComboCount[TablePositions][ComboRows];
int MadeComboCount[TablePositions][ComboRows];
