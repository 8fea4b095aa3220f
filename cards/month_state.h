// The state of the current month besides the cards: the human's hand count and the early end,
// who takes part and at what fee, the seating and the dealer, the dice, the field class and the
// combination counts of the three table positions. Each table is declared once here and
// defined in month_state.cpp; the card model is in table_state.h.
#pragma once
#include "cards/game_state.h"
#include "cards/table_state.h"

extern int HumanHandCount;  // cards left in the human's hand: 7 after the deal
extern int MonthEnded;      // 1 once a made combination (or 総八) ends a 八八 month
// Points the human captured in the latest play, less the points it left on the field.
extern int TurnGain;

enum : int { FoldFeeStep = 12 };     // the fee on offer starts at 12 and rises by 12 at each 行く
extern int TakesPart[MaxChosen];     // per chosen opponent: 1 plays this month, 0 folded
extern int OpponentsIn;              // chosen opponents still taking part
extern int HumanPlays;               // 1 when the human plays this month
extern int CurrentFoldFee;           // the fold fee on offer, in 文
extern int FoldFee[MatchSeatLimit];  // per match seat: 0, or minus the fee it folded at
// The seating by table position (0 the human, 1 and 2 the computer players): the OpponentId
// (-1 for the human) and the match seat.
extern int TableOpponent[TablePositions];
extern int TableSeat[TablePositions];
extern int Dealer;  // the table position of the dealer (親)

// Two dice per table position, each 0 … 5 for the faces 1 … 6, as thrown; the panels show
// them. DiceSum holds each position's sum once the dealer has been chosen by dice.
extern int DiceRoll[TablePositions][2];
extern int DiceSum[TablePositions];
// The ticks the human's dice still tumble in the dice dialog.
extern int DiceRollCount;

extern int FieldClass;    // the class of the current 八八 month; payments are × 2^FieldClass
extern int CarriedClass;  // the class the next month takes without looking at its field; 0 none

// The rows of a combination table; per table position, the count of each hand combination row
// (八八) and of each made combination row of the current game.
enum : int { ComboRows = 12 };
extern int HandComboCount[TablePositions][ComboRows];
extern int MadeComboCount[TablePositions][ComboRows];
