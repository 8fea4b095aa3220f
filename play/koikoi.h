// The game flow of こいこい: the match's start, a month's set-up, the human's turn with the
// computer's turn that follows, the decisions, and the month's settlement.
#pragma once
#include <cstddef>

#include "rules/koikoi_month.h"
#include "state/koikoi_state.h"

// The start of a match: the options in force, month 0, no dealer yet (the first month draws).
void BeginKoikoiMatch();
// Sets up the month MonthIndex: the first dealer's draw in the first month, the deal with its
// redeals, a dealt-hand win, the computer's first turn when it deals.
void StartKoikoiMonth();
// The こいこい month's titles shown again (after a change of language).
void ShowKoikoiTitlesAgain();
// The human double-clicked hand entry `entry`: the turn, the decision when the points grew,
// the computer's turn, and at the month's end the score table and the next month.
void KoikoiHumanMove(int entry);
// The months of the match being played.
int KoikoiMonths();

// The text of the decision dialog: the combinations held with their points, the points so far,
// and what 勝負 would pay now with its multipliers.
void FormatKoikoiCall(const KoikoiMonth& m, int player, const KoikoiRules& rules, char* text, size_t size);
// Appends "「name」 n点" lines for every combination held.
void AppendKoikoiCombos(const KoikoiCombos& combos, char* text, size_t size);
