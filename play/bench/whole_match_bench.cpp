// Timing of whole matches of the three games played at the table's real windows on the headless
// screen: the rules and flows, the dialogs, the glides and the painting of every step, in
// virtual time (a glide's pauses take none). A player answers each dialog as a user would, and
// plays the first card of his hand with a double-click whenever it is his turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "state/app_state.h"
#include "play/begin_match.h"
#include "state/paths.h"
#include "app/startup.h"
#include "app/window_classes.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "play/koikoi.h"
#include "play/start_month.h"
#include "tests/play/dialog_answers.h"
#include "table/window_set.h"

namespace {

int FirstHandEntry() {
    for (int e = 0; e < DealtHandSize(); e++)
        if (PlayerCardList.entry[e].state == EntryInHand) return e;
    return -1;
}

// From the first month to the answer not to play on; a month the human sits out is played by
// the click its set-up posts. False when the match does not end.
bool PlayMatch(uint32_t seed, int game, int opponents) {
    CurrentGame = game;
    ChosenCount = opponents;
    for (int k = 0; k < opponents; k++) ChosenOpponent[k] = k;
    SeedRandom(seed);
    GameMode = ModeIdle;
    BeginMatch();
    StartMonth();
    for (int guard = 0; CurrentGame != GameNone && guard < 1000; guard++) {
        int entry = FirstHandEntry();
        if (GameMode == ModePlaying && entry >= 0)
            PostMsg(PlayerCardWindow[entry], MsgLButtonDoubleClick, 0, PackLParam(1, 1));
        RunFor(0);
    }
    return CurrentGame == GameNone && MonthIndex == (game == GameKoikoi ? KoikoiMonths() : int(MatchMonths));
}

void BM_WholeMatch(benchmark::State& state) {
    char pattern[] = "/tmp/hanafuda-bench-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string executable = dir + "/hanafuda";
    ExecutableOverride = executable.c_str();
    InstanceFolder = dir.c_str();
    ScreenOptions options;
    options.headless = true;
    if (!OpenScreen(options) || !RegisterTableClasses() || !CreateWindowSet(ShowNormal)) {
        state.SkipWithError("no table");
        return;
    }
    StartAnsweringDialogs();
    int game = int(state.range(0));
    int opponents = int(state.range(1));
    uint32_t seed = 1;
    for (auto _ : state)
        if (!PlayMatch(seed++, game, opponents)) {
            state.SkipWithError("the match does not end");
            break;
        }
    state.SetLabel(game == GameHachiHachi ? "hachi-hachi" : game == GameBakappana ? "bakappana" : "koikoi");
    StopAnsweringDialogs();
    DestroyWin(MainWindow());
    CloseScreen();
    for (const std::string& name : ListDirectory(dir.c_str(), "*")) std::remove((dir + "/" + name).c_str());
    std::remove(dir.c_str());
    ExecutableOverride = nullptr;
    InstanceFolder = "/tmp";
}
BENCHMARK(BM_WholeMatch)
    ->Args({GameHachiHachi, 2})
    ->Args({GameHachiHachi, 4})
    ->Args({GameBakappana, 2})
    ->Args({GameBakappana, 4})
    ->Args({GameKoikoi, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
