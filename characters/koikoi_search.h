// 強い in こいこい: whether to call こいこい, and late in the month the card to play, decided by a
// search. The month is played on from many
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
// The hand card (and the take of two): with KoikoiPlaySearchCards cards in the hand or fewer, by
// playing the month on after each play from many deals; with more, as the judgement plays.
enum : int { KoikoiPlaySearchCards = 4, KoikoiPlayDeals = 150 };
KoikoiPlay SearchKoikoiPlay(const KoikoiSight& sight, const KoikoiRules& rules, uint32_t seed,
                            int deals = KoikoiPlayDeals);
