// 強い in こいこい: whether to call こいこい, decided by a search. The month is played on from many
// deals of the cards the player cannot see (the other hand and the stock, dealt to agree with its
// sight), once after 勝負 (whose result is known) and once after こいこい with both players then
// deciding by the judgement; the better mean wins. In the match's last month a deal counts as the
// match won, drawn or lost. Its own generator, seeded by the caller.
#pragma once
#include <cstdint>

#include "characters/koikoi_judge.h"

enum : int { KoikoiCallDeals = 300 };

bool SearchKoikoiCall(const KoikoiSight& sight, const KoikoiRules& rules, uint32_t seed,
                      int deals = KoikoiCallDeals);
