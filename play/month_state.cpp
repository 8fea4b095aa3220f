// Definitions of the month and match state.
#include "play/month_state.h"

int HumanHandCount = 0;
int MonthEnded = 0;
int TurnGain = 0;
int MonthIndex = 0;
int MonthScore[MatchSeatLimit][MatchMonths];
int MatchTotal[MatchSeatLimit];
