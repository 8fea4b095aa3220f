// The computer's judgement in こいこい: which card to play, which of two field cards to take and
// whether to call こいこい. It decides from what it can see only; KoikoiSight holds exactly that.
#pragma once
#include "rules/koikoi_month.h"

// What a player sees of a month: the cards' places, with the other player's hand and the stock
// both shown as PlaceStock (unknown), and the open facts of the table.
struct KoikoiSight {
    int place[CardCount];
    int me;  // the player who looks
    int dealer;
    int calls[KoikoiPlayers];
    int handCount[KoikoiPlayers];  // how many cards each hand holds
    int turned;                    // the turned card, -1 when none lies at the turn position
    int monthIndex;                // 0-based month of the match, and the months it has
    int months;
    int matchLead;  // the player's match total less the other's, before this month
};
KoikoiSight KoikoiSightOf(const KoikoiMonth& m, int player, const KoikoiRules& rules);

struct KoikoiPlay {
    CardId card;  // the hand card to play
    CardId take;  // of two field cards of its month the one to take, else -1
};
// The hand card to play and what it takes; card -1 when the hand is empty.
KoikoiPlay ChooseKoikoiPlay(const KoikoiSight& sight, const KoikoiRules& rules);
// Of two field cards `first` and `second` the one `card` (turned up) takes.
CardId ChooseKoikoiTake(const KoikoiSight& sight, const KoikoiRules& rules, CardId card, CardId first, CardId second);
// The same for the card the turn's player has turned up in the month: of two field cards of its
// month the one to take, else -1 (it takes one or three whole, or stays on the field).
CardId ChooseKoikoiTurnedTake(const KoikoiMonth& m, const KoikoiRules& rules);
// True for こいこい, false for 勝負; never こいこい when the player's hand is empty.
bool ChooseKoikoiCall(const KoikoiSight& sight, const KoikoiRules& rules);
