// How long the program takes from its start to the title screen on the headless screen, and
// how much memory it holds then. Each run starts the program afresh in its own directory and
// closes it as soon as the title screen waits for the player. On the display the same is set
// beside a minimal program that opens a window of the same size and fills it.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>
#include <unistd.h>
#include "state/app_state.h"
#include "state/paths.h"
#include "app/startup.h"
#include "platform/bench/display_bench.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "table/window_set.h"

static double NowSeconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// At the first idle moment the title screen is up (and on the display): the run ends there.
static double TitleAt = 0;
static bool CloseAtTitle() {
    if (!MainWindow()) return false;
    TitleAt = NowSeconds();
    DestroyWin(MainWindow());
    return true;
}

// The peak resident memory of the process so far, in KiB.
static long PeakResidentKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
    std::fclose(f);
    return kib;
}

// headless: the in-memory screen of the tests; otherwise the real OS window at the zoom given
// (needs a display). The time of an iteration runs from the start to the title on the screen.
static void StartToTitleScreen(benchmark::State& state, bool headless, int zoom) {
    char pattern[] = "/tmp/hanafuda-bench-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string executable = dir + "/hanafuda";
    ExecutableOverride = executable.c_str();
    InstanceFolder = dir.c_str();  // the running-copy locks go with the directory
    int run = 0;
    for (auto _ : state) {
        std::string instance = "hanafuda-bench-" + std::to_string(getpid()) + "-" + std::to_string(run++);
        InstanceName = instance.c_str();
        ScreenOptions options;
        options.headless = headless;
        options.zoom = zoom;
        double start = NowSeconds();
        if (!OpenScreen(options)) {
            state.SkipWithError("no display");
            break;
        }
        SetIdleHook(CloseAtTitle);
        HanafudaMain("", ShowNormal);
        SetIdleHook(nullptr);
        state.SetIterationTime(TitleAt - start);
        CloseScreen();
    }
    state.counters["peak_MiB"] = double(PeakResidentKiB()) / 1024.0;
    for (const std::string& name : ListDirectory(dir.c_str(), "*")) std::remove((dir + "/" + name).c_str());
    std::remove(dir.c_str());
    ExecutableOverride = nullptr;
    InstanceFolder = "/tmp";
}
static void BM_StartToTitleScreen(benchmark::State& state) { StartToTitleScreen(state, true, 1); }
BENCHMARK(BM_StartToTitleScreen)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();

// The same with the OS window opened and shown each time, at zoom 1 and 2.
static void BM_StartToTitleScreenOnDisplay(benchmark::State& state) {
    StartToTitleScreen(state, false, int(state.range(0)));
}

// The yardstick: a window of the same size opened, filled and shown by a minimal program.
static void BM_MinimalWindowOnDisplay(benchmark::State& state) {
    int zoom = int(state.range(0));
    for (auto _ : state) state.SetIterationTime(MinimalWindowMs(1024 * zoom, 768 * zoom) / 1000.0);
}

static void RegisterOnDisplay() {
    for (int zoom : {1, 2}) {
        benchmark::RegisterBenchmark("BM_StartToTitleScreenOnDisplay", BM_StartToTitleScreenOnDisplay)
            ->Arg(zoom)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->UseManualTime();
        benchmark::RegisterBenchmark("BM_MinimalWindowOnDisplay", BM_MinimalWindowOnDisplay)
            ->Arg(zoom)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->UseManualTime();
    }
}

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, RegisterOnDisplay); }
