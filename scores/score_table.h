// The score table: the month's settlement and the running totals of every seat.
#pragma once
#include <cstddef>

// Opens the score table modally over the main window; its painting settles the month and
// computes the totals.
void ShowScoreTable();

// こいこい's score table, which ShowScoreTable opens in that game.
void ShowKoikoiScoreTable();
struct KoikoiSettlement;
struct KoikoiRules;
// Its texts: how the month ended and who won ("勝負：貴方の勝ち"); the points with their
// multipliers ("6点 ×2（７点以上） ＝ 12点"); the options that changed the result with the choice
// in force, a line each (returns how many).
void FormatKoikoiResult(const KoikoiSettlement& result, char* text, size_t size);
void FormatKoikoiPoints(const KoikoiSettlement& result, char* text, size_t size);
int FormatKoikoiOptions(const KoikoiSettlement& result, const KoikoiRules& rules, char* text, size_t size);
