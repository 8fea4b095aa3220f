// What the computer characters say in こいこい, in the tables of their other lines (LineTable,
// ChatLine and PickChatLine in characters/chat_lines.h).
#pragma once
#include "characters/chat_lines.h"

extern const LineTable KoikoiCallLines;       // 2 each: the character calls こいこい
extern const LineTable KoikoiStopLines;       // 2 each: the character stops (勝負)
extern const LineTable HumanKoikoiLines;      // 2 each: after the human's こいこい
extern const LineTable KoikoiMonthWonLines;   // 2 each: the character has won the month
extern const LineTable KoikoiMonthLostLines;  // 2 each: the character has lost the month
