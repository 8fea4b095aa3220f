// What the program keeps of こいこい besides the month's cards: the options chosen in the rules
// dialog, kept in the settings file, and the settlement of the month last played, which the
// score table shows.
#pragma once
#include "rules/koikoi_month.h"
#include "rules/koikoi_rules.h"

// The options the rules dialog chose; a match takes them as it begins.
extern KoikoiRules KoikoiRulesChosen;
// The month's result, set when the month is over (winner -1 and no points before).
extern KoikoiSettlement KoikoiResult;

// Reads the options from the settings file (a value that is no choice reads as the default).
void ReadKoikoiSettings();
// Writes every option's key.
void WriteKoikoiSettings();
