// The cost of the MIDI pieces beside the program: the processor time the synthesiser takes for
// each second of a piece it plays, and the memory the program holds once all four have played
// (the soundfont loads only the instruments they use). Rendering runs on the headless screen's
// virtual clock, the same mixing the audio device's thread does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <string>
#include <vector>
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

// The bytes of piece n (none when it cannot be read).
std::vector<unsigned char> Piece(int n) {
    std::string exe = ExecutablePath();
    std::vector<unsigned char> bytes;
    ReadWholeFile((exe.substr(0, exe.rfind('/') + 1) + "HANA" + std::to_string(n) + ".MID").c_str(), &bytes);
    return bytes;
}

int OpenPiece(int n, int* id) {
    std::vector<unsigned char> bytes = Piece(n);
    return OpenMidiSequence(bytes.data(), bytes.size(), id);
}

double PeakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// One iteration: a second of the piece, from its start (opened afresh, out of the timing); the
// time is the share of one core a playing piece takes, in milliseconds a second.
void BM_PieceSecond(benchmark::State& state) {
    ScreenOptions o;
    o.headless = true;
    OpenScreen(o);
    for (auto _ : state) {
        state.PauseTiming();
        int id = 0;
        if (OpenPiece(int(state.range(0)), &id) != MidiOk || PlayMidiSequence(id) != MidiOk) {
            state.SkipWithError("the piece or the soundfont cannot be opened");
            break;
        }
        state.ResumeTiming();
        RunFor(1000);
    }
    CloseScreen();
}

// Opening a piece: a synthesiser of its own, with the soundfont.
void BM_OpenPiece(benchmark::State& state) {
    ScreenOptions o;
    o.headless = true;
    OpenScreen(o);
    for (auto _ : state) {
        int id = 0;
        if (OpenPiece(1, &id) != MidiOk || PlayMidiSequence(id) != MidiOk) {
            state.SkipWithError("the piece or the soundfont cannot be opened");
            break;
        }
    }
    CloseScreen();
}
BENCHMARK(BM_OpenPiece)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieceSecond)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// All four pieces played to their end, one after the other, as a match can play them.
void BM_FourPiecesPeakMemory(benchmark::State& state) {
    ScreenOptions o;
    o.headless = true;
    for (auto _ : state) {
        OpenScreen(o);
        for (int n = 1; n <= 4; n++) {
            int id = 0;
            if (OpenPiece(n, &id) != MidiOk || PlayMidiSequence(id) != MidiOk) {
                state.SkipWithError("the piece or the soundfont cannot be opened");
                break;
            }
            RunFor(12000);
        }
        CloseScreen();
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_FourPiecesPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
