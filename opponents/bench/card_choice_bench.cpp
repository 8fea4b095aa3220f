// Timing of a computer player's card choice, of the hand combinations of a deal and of the
// made-combination evaluations, on dealt months of random tables.
#include <benchmark/benchmark.h>

#include "state/app_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "characters/card_choice.h"
#include "cards/month_state.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"

namespace {

// A month after the deal: seven cards in each hand, six on the field, a few captured.
void DealTable(uint32_t seed) {
    SeedRandom(seed);
    ResetCardModel();
    CardList* lists[] = {&PlayerCardList, &SeatCardList[0], &SeatCardList[1]};
    for (int p = 0; p < 3; p++) {
        for (int i = 0; i < HandSize; i++) {
            int c = DrawFromStock(DrawRandom);
            CardRecord[c].place = HandPlace(p);
            lists[p]->entry[i] = CardEntry{EntryInHand, c, 0, 0};
        }
        lists[p]->count = HandSize;
    }
    for (int i = 0; i < 6; i++) {
        int c = DrawFromStock(DrawRandom);
        CardRecord[c].place = PlaceField;
        TakeFieldSlot(c);
    }
    for (int i = 0; i < 9; i++) {
        int c = DrawFromStock(DrawRandom);
        CardRecord[c].place = PilePlace(i % 3);
        if (i % 3) AppendCardEntry(SeatCardList[i % 3 - 1], EntryCaptured, c);
    }
    HumanHandCount = 4;
}

void ChooseCard(benchmark::State& state) {
    CurrentGame = int(state.range(0));
    DealTable(3);
    int position = 1;
    for (auto _ : state) {
        PlayEvaluation e;
        benchmark::DoNotOptimize(ChooseComputerCard(position, &e));
        position = 3 - position;
    }
}
BENCHMARK(ChooseCard)->Arg(GameHachiHachi)->Arg(GameBakappana);

void HandCombinations(benchmark::State& state) {
    DealTable(7);
    for (auto _ : state) {
        EvaluateHandCombinations();
        benchmark::DoNotOptimize(HandComboCount[2][0]);
    }
}
BENCHMARK(HandCombinations);

void MadeCombinations(benchmark::State& state) {
    DealTable(11);
    for (auto _ : state) {
        for (int p = 0; p < 3; p++) EvaluateMadeCombinations(p);
        EvaluateBakappanaCombinations();
        benchmark::DoNotOptimize(MadeComboCount[1][0]);
    }
}
BENCHMARK(MadeCombinations);

}  // namespace
