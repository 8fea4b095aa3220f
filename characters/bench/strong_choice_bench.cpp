// Timing of a strong player's decision: the search over deals of the unseen cards, at the first
// play of a month (seven hand cards, the longest months to play out) and after three rounds, on
// many dealt tables of each game. Besides the mean, the counters give the median, the 95th
// percentile and the maximum of the single decisions, in milliseconds of processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "cards/game_state.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "characters/strong_choice.h"
#include "rules/matching.h"
#include "characters/koikoi_search.h"
#include "tests/characters/koikoi_selfplay.h"

#include <cmath>
#include <cstdlib>

namespace {

// Lays a card down for position p as the matching rule takes it, the lower of two.
void Lay(int p, int card) {
    int cand[3];
    int n = FieldCandidates(card, cand);
    if (n == 0) {
        CardRecord[card].place = PlaceField;
        return;
    }
    int taken[3];
    int k = MatchesTaken(cand, n, cand[0], taken);
    CardRecord[card].place = PilePlace(p);
    for (int i = 0; i < k; i++) CardRecord[taken[i]].place = PilePlace(p);
}

// A month dealt from `seed`, then `rounds` rounds in which each player lays its lowest card and
// turns one from the stock.
void DealTable(uint32_t seed, int rounds) {
    SeedRandom(seed);
    ResetCardModel();
    for (int p = 0; p < 3; p++)
        for (int i = 0; i < HandSize; i++) CardRecord[DrawFromStock(DrawRandom)].place = HandPlace(p);
    for (int i = 0; i < 6; i++) CardRecord[DrawFromStock(DrawRandom)].place = PlaceField;
    for (int r = 0; r < rounds; r++)
        for (int p : {0, 2, 1}) {
            for (int c = 0; c < CardCount; c++)
                if (CardRecord[c].place == HandPlace(p)) {
                    Lay(p, c);
                    break;
                }
            int t = DrawFromStock(DrawRandom);
            if (t >= 0) Lay(p, t);
        }
    Dealer = 1;
    HumanHandCount = HandSize - rounds;
}

void Decide(benchmark::State& state) {
    CurrentGame = int(state.range(0));
    int rounds = int(state.range(1));
    std::vector<TableView> views;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        DealTable(seed, rounds);
        views.push_back(SeatView(1));
    }
    size_t i = 0;
    SearchTimes.count = 0;
    int first = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchPlay(views[i % views.size()], uint32_t(i)));
        i++;
    }
    int n = std::min(SearchTimes.count - first, int(DecisionTimeLimit));
    std::vector<uint32_t> t(SearchTimes.micros, SearchTimes.micros + n);
    std::sort(t.begin(), t.end());
    if (!t.empty()) {
        state.counters["median_ms"] = t[t.size() / 2] / 1000.0;
        state.counters["p95_ms"] = t[std::min(t.size() - 1, t.size() * 95 / 100)] / 1000.0;
        state.counters["max_ms"] = t.back() / 1000.0;
    }
}
// clang-format off
BENCHMARK(Decide)->ArgNames({"game", "rounds"})
    ->Args({GameHachiHachi, 0})->Args({GameHachiHachi, 3})->Args({GameBakappana, 0})->Args({GameBakappana, 3})
    ->Unit(benchmark::kMillisecond);
// clang-format on

// こいこい, 強い against 標準: the judgement for both, but for one of them the search's calls and
// its hand cards late in the month, which changes seats from match to match. The share of matches 強い wins with its 95 %
// interval (Wilson's; a draw is no win). KOIKOI_MATCHES sets how many (2,000 at first).
struct StrongCallDecider : JudgementDecider {
    uint32_t seed;
    explicit StrongCallDecider(uint32_t s) : seed(s) {}
    bool Call(const KoikoiSight& s, const KoikoiRules& r) override { return SearchKoikoiCall(s, r, seed++); }
    KoikoiPlay Play(const KoikoiSight& s, const KoikoiRules& r) override { return SearchKoikoiPlay(s, r, seed++); }
};

void KoikoiStrongAgainstStandard(benchmark::State& state) {
    const char* env = std::getenv("KOIKOI_MATCHES");
    const int matches = env && std::atoi(env) > 0 ? std::atoi(env) : 2000;
    int wins = 0, draws = 0;
    SearchTimes.count = 0;
    for (auto _ : state) {
        wins = draws = 0;
        SelfPlayTally tally;
        for (int i = 0; i < matches; i++) {
            StrongCallDecider strong(uint32_t(77 + i));
            JudgementDecider standard;
            int seat = i % 2;
            KoikoiDecider* players[KoikoiPlayers] = {seat == 0 ? static_cast<KoikoiDecider*>(&strong) : &standard,
                                                     seat == 1 ? static_cast<KoikoiDecider*>(&strong) : &standard};
            int winner = PlaySelfPlayMatch(uint32_t(1 + i * 7919), KoikoiRules{}, players, tally);
            wins += winner == seat;
            draws += winner < 0;
        }
    }
    WinShare w = WilsonShare(wins, matches);
    state.counters["wins"] = w.share;
    state.counters["low"] = w.low;
    state.counters["high"] = w.high;
    state.counters["draws"] = double(draws) / matches;
}
BENCHMARK(KoikoiStrongAgainstStandard)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
