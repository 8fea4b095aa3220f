// Whole こいこい matches without windows between two deciders: the computer's judgement and a
// player that picks uniformly among the legal moves and decisions.
#pragma once
#include <cmath>
#include <cstdint>
#include <random>
#include "cards/game_state.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "characters/koikoi_judge.h"

// Drives the month engine directly, asking a KoikoiDecider wherever a player has a choice: the
// card to play, which of two field cards a turned card takes, and whether to call.
// PlaySelfPlayMatch draws for the first dealer and runs the months in order; PlaySelfPlayMonth
// plays one out and records its settlement, and the winner is read after the last. Deciders get a
// sight built for the seat in turn, not the month itself. Dealer, MonthIndex, CurrentGame and the
// seeded generator are shared globals, so one match must end before another starts.
struct KoikoiDecider {
    virtual ~KoikoiDecider() = default;
    virtual KoikoiPlay Play(const KoikoiSight& s, const KoikoiRules& rules) = 0;
    virtual CardId Take(const KoikoiSight& s, const KoikoiRules& rules, CardId card, CardId a, CardId b) = 0;
    virtual bool Call(const KoikoiSight& s, const KoikoiRules& rules) = 0;
};

struct JudgementDecider : KoikoiDecider {
    KoikoiPlay Play(const KoikoiSight& s, const KoikoiRules& r) override { return ChooseKoikoiPlay(s, r); }
    CardId Take(const KoikoiSight& s, const KoikoiRules& r, CardId c, CardId a, CardId b) override {
        return ChooseKoikoiTake(s, r, c, a, b);
    }
    bool Call(const KoikoiSight& s, const KoikoiRules& r) override { return ChooseKoikoiCall(s, r); }
};

// Uniform among the legal choices, from a generator of its own.
struct RandomDecider : KoikoiDecider {
    std::mt19937 gen;
    explicit RandomDecider(uint32_t seed) : gen(seed) {}
    // n must be above 0. A plain remainder of mt19937 gives the same picks for a seed with every
    // standard library, which uniform_int_distribution does not promise.
    int Below(int n) { return int(gen() % uint32_t(n)); }
    KoikoiPlay Play(const KoikoiSight& s, const KoikoiRules&) override {
        CardId hand[KoikoiHandSize];
        int n = 0;
        for (CardId c = 0; c < CardCount; c++)
            if (s.place[c] == HandPlace(s.me) && n < KoikoiHandSize) hand[n++] = c;
        CardId card = hand[Below(n)];
        CardId field[3];
        int f = FieldCardsOfMonth(s.place, card, field);
        // Only two matching field cards leave a choice; with none, one or three the take is -1.
        return KoikoiPlay{card, f == 2 ? field[Below(2)] : -1};
    }
    CardId Take(const KoikoiSight&, const KoikoiRules&, CardId, CardId a, CardId b) override {
        return Below(2) ? b : a;
    }
    bool Call(const KoikoiSight&, const KoikoiRules&) override { return Below(2) == 1; }
};

struct SelfPlayTally {
    int lastCardCalls[KoikoiPlayers] = {};  // こいこい called with an empty hand
    int months = 0;
};

// One month from the deal to its end, recorded in the match.
inline void PlaySelfPlayMonth(KoikoiMonth& m, const KoikoiRules& rules, KoikoiDecider* players[KoikoiPlayers],
                              SelfPlayTally& tally) {
    DealKoikoiMonth(m, Dealer, rules);
    while (m.phase != PhaseOver) {
        KoikoiDecider* p = players[m.turn];
        KoikoiPlay play = p->Play(KoikoiSightOf(m, m.turn, rules), rules);
        CardId taken[3];
        if (KoikoiPlayCard(m, play.card, play.take, taken) < 0) break;
        CardId turned = KoikoiTurnStock(m);
        CardId field[3];
        CardId choice = -1;
        // The sight is built afresh here, so the decider sees the table after its own play and the
        // turned card.
        if (KoikoiCandidates(m, turned, field) == 2)
            choice = p->Take(KoikoiSightOf(m, m.turn, rules), rules, turned, field[0], field[1]);
        KoikoiTakeTurned(m, choice, taken);
        if (KoikoiEndTurn(m, rules)) {
            bool call = p->Call(KoikoiSightOf(m, m.turn, rules), rules);
            // Counted before KoikoiDecide, while m.turn still names the caller.
            if (call && KoikoiHandCount(m, m.turn) == 0) tally.lastCardCalls[m.turn]++;
            KoikoiDecide(m, call);
        }
    }
    RecordKoikoiMonth(SettleKoikoiMonth(m, rules), m.dealer);
    tally.months++;
}

// A whole match from the first dealer's draw; returns KoikoiMatchWinner().
inline int PlaySelfPlayMatch(uint32_t seed, const KoikoiRules& rules, KoikoiDecider* players[KoikoiPlayers],
                             SelfPlayTally& tally) {
    SeedRandom(seed);
    ChosenCount = 1;
    CurrentGame = GameKoikoi;
    StartKoikoiMatch();
    for (;;) {
        CardId cards[DealerDrawCards];
        DrawDealerCards(cards, DealerDrawCards);
        int human = RandomBelow(DealerDrawCards);
        int dealer = FirstDealerOf(cards[human], cards[ComputerDealerPick(human, DealerDrawCards)]);
        // A negative dealer means the draw decided nothing, so new cards are drawn.
        if (dealer >= 0) {
            Dealer = dealer;
            break;
        }
    }
    KoikoiMonth m{};
    int months = KoikoiMatchMonths(rules);
    for (MonthIndex = 0; MonthIndex < months; MonthIndex++) PlaySelfPlayMonth(m, rules, players, tally);
    // The loop leaves MonthIndex at months; it goes back to the last month played, 2 for a match
    // of three, before the winner is read.
    MonthIndex = months - 1;
    return KoikoiMatchWinner();
}

// A share of wins with its 95 % interval, Wilson's, which stays within 0 … 1 near either end.
struct WinShare {
    double share, low, high;
};
// matches must be above 0, or the share is 0/0. For 60 wins in 100 the centre is 0.596 and the
// half width 0.094, giving 0.502 to 0.691 around a share of 0.6: the interval is not symmetric
// about the share, since its centre is drawn towards one half.
inline WinShare WilsonShare(int wins, int matches) {
    const double n = matches, p = wins / n, z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return WinShare{p, centre - half, centre + half};
}
