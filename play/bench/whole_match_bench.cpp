// Timing of whole matches of both games as the game flow plays them with no table on the
// screen: the rules and flows, and the message dialogs they open, without any card window.
#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/screen.h"
#include "play/match.h"
#include "play/turns.h"
#include "rules/participation.h"
#include "play/start_month.h"

namespace {

// The player confirms every message as soon as it waits.
bool ConfirmMessages()
{
    Window* d = ActiveDialog();
    if (!d) return false;
    EndDialog(d, 1);
    return true;
}

// A human who always plays the lowest hand entry, from the first month to the end.
void PlayMatch(uint32_t seed, int game, int opponents)
{
    CurrentGame = game;
    ChosenCount = opponents;
    for (int k = 0; k < opponents; k++) ChosenOpponent[k] = k;
    SeedRandom(seed);
    ResetMatch();
    StartMonth();
    while (CurrentGame != GameNone) {
        if (GameMode == ModeSeated && !HumanPlays) {
            SitOutMonth();
            continue;
        }
        int entry = 0;
        while (entry < HandSize && PlayerCardList.entry[entry].state != EntryInHand) entry++;
        HumanMove(entry);
    }
}

void BM_WholeMatch(benchmark::State& state)
{
    int game = int(state.range(0));
    int opponents = int(state.range(1));
    UseVirtualClock();  // glide pauses take no time
    SetIdleHook(ConfirmMessages);
    uint32_t seed = 1;
    for (auto _ : state) PlayMatch(seed++, game, opponents);
    state.SetLabel(game == GameHachiHachi ? "hachi-hachi" : "bakappana");
}
BENCHMARK(BM_WholeMatch)->Args({GameHachiHachi, 2})->Args({GameHachiHachi, 4})->Args({GameBakappana, 2})->Args({GameBakappana, 4})->Unit(benchmark::kMicrosecond);

}  // namespace
