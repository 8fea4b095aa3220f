// The match: its settlement and score records (rules/settlement.h) and the ceremony at its end.
#pragma once
#include "rules/settlement.h"

// After the twelfth month: the farewell, the card shower and the question whether to play on.
// Returns true when the player plays on (the caller starts the next match); false leaves no
// game chosen.
bool EndMatch();
// 1 when the human won the last match (the ceremony's table is red, else navy).
extern int HumanWonMatch;
bool HumanWonTheMatch();
