// The parts of the こいこい flow that show the month's state (KoikoiTable) at the table's
// windows, and the steps the month's set-up and its turns share.
#pragma once
#include "rules/koikoi_month.h"

// The dealt table: the human's hand glides into the player area in card order, the field
// cards to their slots, the computer's hand into its panel; the stock lies at the deck.
void ShowKoikoiDeal(const KoikoiMonth& m);
// The computer's whole turn: its play, the turned card, its captures gliding into the panel,
// its combinations announced and its decision when its points grew.
void KoikoiComputerTurn();
// The month is over: the settlement, the opponent's remark, the score table, the next month.
void EndKoikoiMonth();
// The opponent's remark on the month's result.
void TellKoikoiMonthResult();
