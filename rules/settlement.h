// The settlement of a month and the score records of a match.
#pragma once
#include "cards/month_state.h"

// The match part of starting a match: month 0, no field class or carry, no fee on offer, every
// score 0.
void ResetMatch();
// Rewrites the month scores of MonthIndex for every seat of the match from the month's piles,
// combinations and fold fees. Running it twice gives the same result.
void SettleMonth();
// MatchTotal of every seat from its month scores up to `lastMonth`.
void ComputeMatchTotals(int lastMonth);
