// The score records of a match: every seat's score of every month and the running totals,
// the settlement of a month, the reset at the start of a match and the ceremony at its end.
#pragma once
#include "play/month_state.h"

// The match part of starting a match: month 0, no field class or carry, no fee on offer, every
// score 0.
void ResetMatch();
// Rewrites the month scores of MonthIndex for every seat of the match from the month's piles,
// combinations and fold fees. Running it twice gives the same result.
void SettleMonth();
// MatchTotal of every seat from its month scores up to `lastMonth`.
void ComputeMatchTotals(int lastMonth);
// After the twelfth month: the farewell, the card shower and the question whether to play on.
// Returns true when the player plays on (the caller starts the next match); false leaves no
// game chosen.
bool EndMatch();
// 1 when the human won the last match (the ceremony's table is red, else navy).
extern int HumanWonMatch;
bool HumanWonTheMatch();
