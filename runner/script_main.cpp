// hanafuda-script SCRIPT [GAME-ARGS...]: plays the program on the headless screen from a script
// of user actions and prints what the user would see.
#include <malloc.h>
#include <sys/mman.h>
#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/app_state.h"
#include "table/card_scale.h"
#include "state/command_line.h"
#include "state/game_watch.h"
#include "state/paths.h"
#include "app/startup.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "runner/runner.h"
#include "runner/transcript.h"

static std::vector<ScriptLine> script;
static size_t nextLine = 0;
static bool waiting = false;
static uint32_t waitEnd = 0;
static bool ended = false;

void StartWait(uint32_t ms) {
    waiting = true;
    waitEnd = TickCount() + ms;
}

// The script is over: a dialog still waiting is an error; otherwise the program is closed as
// a user closes it, so it ends with its own exit code.
static void EndOfScript() {
    if (ActiveDialog()) {
        ScriptLine last = script.empty() ? ScriptLine{0, "(empty script)"} : script.back();
        ScriptError(last, "the script ended while a dialog waits");
    }
    ended = true;
    if (MainWindow() && IsWin(MainWindow())) DestroyWin(MainWindow());
}

// Called whenever the program is about to wait for input.
static bool Idle() {
    if (ended) return false;
    if (waiting) {
        uint32_t now = TickCount();
        if (int32_t(waitEnd - now) > 0) {
            AdvanceVirtualClock(std::min<uint32_t>(10, waitEnd - now));
            return true;
        }
        waiting = false;
    }
    if (Auto.active) {
        if (AutoStep()) return true;
        Auto.active = false;
    }
    if (nextLine >= script.size()) {
        EndOfScript();
        return true;
    }
    if (std::getenv("HANAFUDA_SCRIPT_TRACE"))
        std::fprintf(stderr, "> %d: %s\n", script[nextLine].number, script[nextLine].text.c_str());
    RunLine(script[nextLine++]);
    return true;
}

// The file named by the environment variable, else an empty file of the run's own.
static std::string RunFile(const char* variable) {
    if (const char* given = std::getenv(variable)) return given;
    // The file is thrown away at the end, so it goes to memory (/dev/shm) where there is such
    // a folder: writing it safely then costs no waits for the disk.
    char inMemory[] = "/dev/shm/hanafuda-script-XXXXXX";
    char onDisk[] = "/tmp/hanafuda-script-XXXXXX";
    char* name = inMemory;
    int fd = mkstemp(inMemory);
    if (fd < 0) {
        name = onDisk;
        fd = mkstemp(onDisk);
    }
    if (fd >= 0) close(fd);
    RunFiles.push_back(name);
    return name;
}

// The heap grows at once by what a match needs, and the system is asked to back it with huge
// pages where it allows them (transparent huge pages on request): a match then takes a few
// hundred page faults rather than a couple of thousand, one for every 4 KiB first touched.
// Where the system refuses, the heap is an ordinary one.
static void BackHeapWithHugePages() {
    constexpr size_t Grown = 64 << 20, Huge = 2 << 20;
    uintptr_t from = reinterpret_cast<uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, Grown);
    static void* volatile grow;
    grow = std::malloc(Huge);       // more than the heap holds free: it grows by this and the pad
    mallopt(M_TOP_PAD, 128 << 10);  // the usual pad from now on
    std::free(grow);
    uintptr_t to = reinterpret_cast<uintptr_t>(sbrk(0));
    uintptr_t start = (from + Huge - 1) & ~(Huge - 1);
    if (to > start + Huge) madvise(reinterpret_cast<void*>(start), (to - start) & ~(Huge - 1), MADV_HUGEPAGE);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hanafuda-script SCRIPT [GAME-ARGS...]\n");
        return 2;
    }
    if (!LoadScript(argv[1], &script)) return 2;
    // A match makes and drops window surfaces by the thousand; what is freed is kept for the
    // next rather than given back to the system and asked for again, page by page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    BackHeapWithHugePages();

    ScreenOptions options;
    options.headless = true;
    // The first lines may give the seed, the screen size and a file that records the sound.
    std::string recording;
    while (nextLine < script.size()) {
        const ScriptLine& line = script[nextLine];
        std::vector<std::string> words = SplitWords(line.text);
        if (words[0] == "seed" && words.size() == 2) {
            long long seed;
            if (!ParseNumber(words[1], 0, 4294967295LL, &seed)) ScriptError(line, "a seed is 0 to 4294967295");
            SeedGiven = true;
            SeedValue = unsigned(seed);
        } else if (words[0] == "screen" && words.size() == 3) {
            long long w, h;
            if (!ParseNumber(words[1], 320, 4096, &w) || !ParseNumber(words[2], 240, 4096, &h))
                ScriptError(line, "the screen is 320 240 to 4096 4096");
            options.width = int(w);
            options.height = int(h);
        } else if (words[0] == "record" && words.size() == 2) {
            recording = words[1];
        } else {
            break;
        }
        ++nextLine;
    }
    // Script runs are programs of their own: they neither block the game nor one another.
    InstanceName = nullptr;
    // Each run starts from the default settings, without records and without a match left
    // unfinished, so that a script replays alike whatever earlier runs saved;
    // HANAFUDA_SCRIPT_SETTINGS, _RECORDS and _SAVE name files to use (and keep) instead.
    static std::string settings = RunFile("HANAFUDA_SCRIPT_SETTINGS");
    static std::string records = RunFile("HANAFUDA_SCRIPT_RECORDS");
    static std::string save = RunFile("HANAFUDA_SCRIPT_SAVE");
    SettingsOverride = settings.c_str();
    RecordsOverride = records.c_str();
    SaveOverride = save.c_str();
    // The help file is the runner's own, hanafuda-script.hlp beside it (the build writes it),
    // unless HANAFUDA_SCRIPT_HELP names another, such as one that is missing.
    HelpOverride = std::getenv("HANAFUDA_SCRIPT_HELP");

    std::string commandLine;
    for (int i = 2; i < argc; ++i) {
        if (i > 2) commandLine += ' ';
        commandLine += argv[i];
    }
    // The screen grows as the game's cards need, as on a display.
    DeriveProgramPaths();
    ReadCommandLine(commandLine.c_str());
    SettleCardScale();
    GrowScreenForCards(CardScale, &options.width, &options.height);
    if (!OpenScreen(options)) return 2;
    // Everything the program plays is mixed into the file on the virtual clock; closing the
    // screen completes it.
    if (!recording.empty() && !StartAudioRecording(recording.c_str())) {
        std::fprintf(stderr, "hanafuda-script: %s cannot be written\n", recording.c_str());
        return 2;
    }
    InstallTranscript();
    SetIdleHook(Idle);
    int code = HanafudaMain(commandLine.c_str(), 1);
    CloseScreen();
    EndRun(code);
}
