// The search of the こいこい call. It sees the month through a KoikoiSight only.
#include "characters/koikoi_search.h"

#include "characters/strong_choice.h"

namespace {

using Rng = SearchRng;

// A month as the sight shows it at the decision, with the unseen cards dealt: the other hand
// gets as many as it holds, the stock the rest in a random order.
KoikoiMonth Dealt(const KoikoiSight& s, const KoikoiRules& rules, Rng& rng, int phase = PhaseDecide) {
    KoikoiMonth m{};
    int unseen[CardCount], n = 0;
    for (CardId c = 0; c < CardCount; c++) {
        m.place[c] = s.place[c];
        if (s.place[c] == PlaceStock) unseen[n++] = c;
    }
    for (int i = n - 1; i > 0; i--) {
        int j = rng.Below(i + 1);
        int t = unseen[i];
        unseen[i] = unseen[j];
        unseen[j] = t;
    }
    int other = 1 - s.me, k = 0;
    for (int i = 0; i < s.handCount[other] && k < n; i++) m.place[unseen[k++]] = HandPlace(other);
    m.stockNext = KoikoiStockSize - (n - k);
    if (m.stockNext < 0) m.stockNext = 0;
    for (int i = m.stockNext; i < KoikoiStockSize && k < n; i++) m.stock[i] = unseen[k++];
    m.dealer = s.dealer;
    m.turn = s.me;
    m.phase = phase;
    m.end = EndNotYet;
    m.winner = -1;
    m.turned = -1;
    for (int p = 0; p < KoikoiPlayers; p++) {
        m.calls[p] = s.calls[p];
        m.lastPoints[p] = KoikoiPileCombos(m, p, rules).total;
    }
    return m;
}

// The rest of a turn whose hand card is played: the turn-up, its capture and the turn's end;
// false when the stock is empty.
bool FinishTurn(KoikoiMonth& m, const KoikoiRules& rules) {
    if (KoikoiTurnStock(m) < 0) return false;
    CardId taken[3];
    KoikoiTakeTurned(m, ChooseKoikoiTurnedTake(m, rules), taken);
    KoikoiEndTurn(m, rules);
    return true;
}

// The rest of the month with both players deciding by the judgement.
void PlayOn(KoikoiMonth& m, const KoikoiRules& rules) {
    while (m.phase != PhaseOver) {
        if (m.phase == PhaseDecide) {
            KoikoiDecide(m, ChooseKoikoiCall(KoikoiSightOf(m, m.turn, rules), rules));
            continue;
        }
        KoikoiPlay play = ChooseKoikoiPlay(KoikoiSightOf(m, m.turn, rules), rules);
        CardId taken[3];
        if (KoikoiPlayCard(m, play.card, play.take, taken) < 0 || !FinishTurn(m, rules)) return;
    }
}

// The rest of a turn whose hand card is played, then the rest of the month.
void PlayOnFromTurnUp(KoikoiMonth& m, const KoikoiRules& rules) {
    if (FinishTurn(m, rules)) PlayOn(m, rules);
}

// What the month's result is worth to `me`: its points, or in the match's last month whether
// the match is won (1), drawn (0) or lost (-1).
int Worth(const KoikoiSight& s, const KoikoiSettlement& r) {
    int points = r.winner == s.me ? r.points : r.winner == 1 - s.me ? -r.points : 0;
    if (s.monthIndex + 1 < s.months) return points;
    int lead = s.matchLead + points;
    return (lead > 0) - (lead < 0);
}

}  // namespace

bool SearchKoikoiCall(const KoikoiSight& sight, const KoikoiRules& rules, uint32_t seed, int deals) {
    SearchTimer timer;
    if (sight.handCount[sight.me] == 0) return false;
    Rng rng(seed);
    long long stop = 0, call = 0;
    for (int d = 0; d < deals; d++) {
        KoikoiMonth m = Dealt(sight, rules, rng, PhaseDecide);
        stop += Worth(sight, KoikoiStopNow(m, rules));
        if (!KoikoiDecide(m, true)) return false;
        PlayOn(m, rules);
        call += Worth(sight, SettleKoikoiMonth(m, rules));
    }
    return call > stop;
}

KoikoiPlay SearchKoikoiPlay(const KoikoiSight& sight, const KoikoiRules& rules, uint32_t seed, int deals) {
    KoikoiPlay judged = ChooseKoikoiPlay(sight, rules);
    struct Option {
        KoikoiPlay play;
        long long total;
    } options[2 * KoikoiHandSize];
    int n = 0;
    for (CardId c = 0; c < CardCount && n < 2 * KoikoiHandSize - 1; c++) {
        if (sight.place[c] != HandPlace(sight.me)) continue;
        CardId field[3];
        int f = FieldCardsOfMonth(sight.place, c, field);
        options[n++] = {KoikoiPlay{c, f == 2 ? field[0] : -1}, 0};
        if (f == 2) options[n++] = {KoikoiPlay{c, field[1]}, 0};
    }
    if (n < 2 || sight.turned >= 0 || sight.handCount[sight.me] > KoikoiPlaySearchCards) return judged;
    SearchTimer timer;
    Rng rng(seed);
    for (int d = 0; d < deals; d++) {
        KoikoiMonth dealt = Dealt(sight, rules, rng, PhasePlayCard);
        for (int i = 0; i < n; i++) {
            KoikoiMonth m = dealt;
            CardId taken[3];
            if (KoikoiPlayCard(m, options[i].play.card, options[i].play.take, taken) < 0) return judged;
            PlayOnFromTurnUp(m, rules);
            options[i].total += Worth(sight, SettleKoikoiMonth(m, rules));
        }
    }
    int b = 0;
    for (int i = 1; i < n; i++)
        if (options[i].total > options[b].total) b = i;
    return options[b].play;
}
