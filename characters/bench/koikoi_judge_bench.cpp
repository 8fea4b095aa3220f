// The computer's こいこい judgement against a player that picks uniformly among the legal moves
// and decisions: 1,000 seeded matches of each rule set, the share the computer wins with its 95 %
// interval (Wilson's; counters "wins", "low", "high"; a draw is no win), and the time of one decision.
#include <benchmark/benchmark.h>

#include <cmath>
#include "tests/characters/koikoi_selfplay.h"

namespace {

KoikoiRules RuleSet(int n) {
    KoikoiRules r;
    if (n == 1) {  // every option at its other choice
        for (int option = 0; option < KoikoiOptionCount; option++) SetKoikoiChoice(r, option, 1);
    }
    if (n == 2) SetKoikoiChoice(r, OptionAfterCall, AfterCallPerCall);
    return r;
}

void AgainstRandom(benchmark::State& state) {
    const KoikoiRules rules = RuleSet(int(state.range(0)));
    const int matches = 1000;
    int wins = 0, draws = 0;
    SelfPlayTally tally;
    for (auto _ : state) {
        wins = draws = 0;
        for (int i = 0; i < matches; i++) {
            RandomDecider random(uint32_t(9000 + i));
            JudgementDecider judgement;
            KoikoiDecider* players[KoikoiPlayers] = {&random, &judgement};
            int winner = PlaySelfPlayMatch(uint32_t(1 + i * 7919), rules, players, tally);
            wins += winner == KoikoiComputer;
            draws += winner < 0;
        }
    }
    WinShare w = WilsonShare(wins, matches);
    state.counters["wins"] = w.share;
    state.counters["low"] = w.low;
    state.counters["high"] = w.high;
    state.counters["draws"] = double(draws) / matches;
    state.counters["lastCardCalls"] = tally.lastCardCalls[KoikoiComputer];
}
BENCHMARK(AgainstRandom)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// A month in its middle, for the time of the judgement's choices.
KoikoiMonth MiddleOfAMonth() {
    SeedRandom(11);
    KoikoiMonth m{};
    DealKoikoiMonth(m, KoikoiComputer, KoikoiRules{});
    CardId taken[3];
    for (int turn = 0; turn < 6 && m.phase == PhasePlayCard; turn++) {
        KoikoiPlay play = ChooseKoikoiPlay(KoikoiSightOf(m, m.turn, {}), {});
        KoikoiPlayCard(m, play.card, play.take, taken);
        KoikoiTurnStock(m);
        KoikoiTakeTurned(m, -1, taken);
        if (KoikoiEndTurn(m, {})) KoikoiDecide(m, true);
    }
    return m;
}

void ChoosePlay(benchmark::State& state) {
    KoikoiMonth m = MiddleOfAMonth();
    KoikoiSight s = KoikoiSightOf(m, m.turn, {});
    for (auto _ : state) benchmark::DoNotOptimize(ChooseKoikoiPlay(s, {}));
}
BENCHMARK(ChoosePlay);

void ChooseCall(benchmark::State& state) {
    KoikoiMonth m = MiddleOfAMonth();
    KoikoiSight s = KoikoiSightOf(m, m.turn, {});
    for (auto _ : state) benchmark::DoNotOptimize(ChooseKoikoiCall(s, {}));
}
BENCHMARK(ChooseCall);

}  // namespace

BENCHMARK_MAIN();
