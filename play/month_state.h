// The state of the current month and of the match: the human's hand count, the early end of a
// 八八 month, the month of the match and the score records.
#pragma once

enum : int {
    MatchMonths = 12,
    MatchSeatLimit = 5,  // the human and up to four chosen opponents
};

extern int HumanHandCount;  // cards left in the human's hand: 7 after the deal
extern int MonthEnded;      // 1 once a made combination (or 総八) ends a 八八 month
// Points the human captured in the latest play, less the points it left on the field.
extern int TurnGain;
extern int MonthIndex;      // 0 … 11
extern int MonthScore[MatchSeatLimit][MatchMonths];  // by match seat and month
extern int MatchTotal[MatchSeatLimit];               // running total by match seat
