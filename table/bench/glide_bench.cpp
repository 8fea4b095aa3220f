// How long a glide really takes against its steps × StepDelay, on the real clock: the table's
// windows on the in-memory screen, and (with DISPLAY set, e.g. under Xvfb) on the OS window.
// The counter `ratio` is the real time over the pauses alone; drawing is the rest.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <unistd.h>

#include "state/app_state.h"
#include "state/paths.h"
#include "app/window_classes.h"
#include "cards/table_state.h"
#include "platform/bench/display_bench.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "play/begin_match.h"
#include "table/glide.h"
#include "table/window_set.h"

namespace {

bool OpenTable(bool headless, std::string* dir) {
    char pattern[] = "/tmp/hanafuda-bench-XXXXXX";
    *dir = mkdtemp(pattern);
    static std::string executable;
    executable = *dir + "/hanafuda";
    ExecutableOverride = executable.c_str();
    ScreenOptions options;
    options.headless = headless;
    if (!OpenScreen(options)) return false;
    UseRealClock();
    if (!RegisterTableClasses() || !CreateWindowSet(ShowNormal)) return false;
    GameMode = ModeIdle;
    BeginMatch();
    GameMode = ModePlaying;
    ResetCardModel();
    // The program idles once, as it does before any glide: the OS window appears.
    Msg m;
    PeekMsg(&m, false);
    return true;
}

void CloseTable(const std::string& dir) {
    if (MainWindow()) DestroyWin(MainWindow());
    CloseScreen();
    for (const std::string& name : ListDirectory(dir.c_str(), "*")) std::remove((dir + "/" + name).c_str());
    std::remove(dir.c_str());
    ExecutableOverride = nullptr;
}

// One glide of card 0 over (200, 100) with factor 15 at the speed given, back and forth: the
// table glide, or the two-window glide into the player area.
void Glides(benchmark::State& state, bool headless, bool twoWindows) {
    std::string dir;
    if (!OpenTable(headless, &dir)) {
        state.SkipWithError("no screen");
        CloseTable(dir);
        return;
    }
    DeriveSpeed(int(state.range(0)));
    const int card = 0;
    CardRecord[card] = CardRecordEntry{PlaceField, 20, 20, 0};
    PlayerCardList.count = 1;
    PlayerCardList.entry[0] = CardEntry{EntryInHand, card, 0, 0};
    ShowWin(TableCardWindow[card], true);
    GlidePlan plan = PlanGlide(200, 100, 15);
    // The entry lies (200, 100) away from the card's table point, on the screen.
    Point p = ScreenToClient(PlayerArea, ClientToScreen(MainWindow(), Point{20, 20}));
    PlayerCardList.entry[0].x = p.x + 200;
    PlayerCardList.entry[0].y = p.y + 100;
    uint32_t pauses = 0;
    bool out = true;
    double seconds = 0;
    for (auto _ : state) {
        timespec t0, t1;
        clock_gettime(CLOCK_MONOTONIC, &t0);
        if (twoWindows) {
            GlidePlayerCard(out ? GlideOffTable : GlideOntoTable, 0, card, PlayGlide);
        } else if (out) {
            GlideCard(card, 20, 20, 220, 120, 15);
        } else {
            GlideCard(card, 220, 120, 20, 20, 15);
        }
        clock_gettime(CLOCK_MONOTONIC, &t1);
        seconds += double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) / 1e9;
        out = !out;
        pauses += uint32_t(plan.steps * StepDelay);
    }
    state.counters["steps"] = plan.steps;
    state.counters["pause_ms"] = double(plan.steps * StepDelay);
    // Real time over the pauses: 1.0 would be no time at all spent drawing.
    state.counters["ratio"] = pauses ? seconds * 1000.0 / double(pauses) : 0.0;
    CloseTable(dir);
}

void BM_GlideCard(benchmark::State& state) { Glides(state, true, false); }
void BM_GlidePlayerCard(benchmark::State& state) { Glides(state, true, true); }
void BM_GlideCardOnDisplay(benchmark::State& state) { Glides(state, false, false); }
void BM_GlidePlayerCardOnDisplay(benchmark::State& state) { Glides(state, false, true); }

}  // namespace

BENCHMARK(BM_GlideCard)->Arg(18)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GlidePlayerCard)->Arg(18)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

static void RegisterOnDisplay() {
    benchmark::RegisterBenchmark("BM_GlideCardOnDisplay", BM_GlideCardOnDisplay)
        ->Arg(18)
        ->Arg(1)
        ->Arg(50)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_GlidePlayerCardOnDisplay", BM_GlidePlayerCardOnDisplay)
        ->Arg(18)
        ->Arg(1)
        ->Arg(50)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, RegisterOnDisplay); }
