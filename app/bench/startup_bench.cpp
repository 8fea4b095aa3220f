// How long the program takes from its start to the title screen on the headless screen, and
// how much memory it holds then. Each run starts the program afresh in its own directory and
// closes it as soon as the title screen waits for the player.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include "app/app_state.h"
#include "app/paths.h"
#include "app/startup.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "table/window_set.h"

// At the first idle moment the title screen is up: the run ends there.
static bool CloseAtTitle() {
    if (!MainWindow()) return false;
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

// headless: the in-memory screen of the tests; otherwise the real OS window (needs a display).
static void StartToTitleScreen(benchmark::State& state, bool headless) {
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
        if (!OpenScreen(options)) {
            state.SkipWithError("no display");
            break;
        }
        SetIdleHook(CloseAtTitle);
        HanafudaMain("", ShowNormal);
        SetIdleHook(nullptr);
        CloseScreen();
    }
    state.counters["peak_MiB"] = double(PeakResidentKiB()) / 1024.0;
    for (const std::string& name : ListDirectory(dir.c_str(), "*")) std::remove((dir + "/" + name).c_str());
    std::remove(dir.c_str());
    ExecutableOverride = nullptr;
    InstanceFolder = "/tmp";
}
static void BM_StartToTitleScreen(benchmark::State& state) { StartToTitleScreen(state, true); }
BENCHMARK(BM_StartToTitleScreen)->Unit(benchmark::kMillisecond)->Iterations(30);

// With DISPLAY set (e.g. under Xvfb): the same with the OS window opened and shown each time.
static void BM_StartToTitleScreenOnDisplay(benchmark::State& state) { StartToTitleScreen(state, false); }
BENCHMARK(BM_StartToTitleScreenOnDisplay)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
