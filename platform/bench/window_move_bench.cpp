// Timing of one glide step: a card-sized child window moved across a 1024 × 768 top-level window
// with repainting, then the parent updated at once, as the card glides do it.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include "platform/bench/display_bench.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

Bitmap* Face = nullptr;

// The card paints a picture over its whole client area, the table fills its own.
LResult CardProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg == MsgPaint) {
        PaintInfo pi;
        Canvas* c = BeginPaint(w, &pi);
        DrawBitmap(c, Face, 0, 0);
        EndPaint(w, &pi);
        return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}

LResult TableProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg == MsgEraseBackground) {
        FillRect(reinterpret_cast<Canvas*>(wp), CanvasClip(reinterpret_cast<Canvas*>(wp)), Rgb{0, 96, 0});
        return 1;
    }
    return DefaultWindowProc(w, msg, wp, lp);
}

void RegisterClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    WindowClass wc;
    wc.name = "BenchTable";
    wc.proc = TableProc;
    RegisterWindowClass(wc);
    wc.name = "BenchCard";
    wc.proc = CardProc;
    wc.background = Rgb{0, 0, 0};
    RegisterWindowClass(wc);
    Face = CreateBitmap(40, 62);
    for (int i = 0; i < 40 * 62; i++) Face->pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
}

// Moves the card in steps of (28, 14), as a glide at the default speed does, wrapping around.
void GlideSteps(benchmark::State& state, bool sdl) {
    RegisterClasses();
    ScreenOptions o;
    o.headless = !sdl;
    o.zoom = 1;
    if (!OpenScreen(o)) {
        state.SkipWithError("no display");
        return;
    }
    Window* table = CreateWin("BenchTable", "table", StyleOverlapped | StyleCaption | StyleSysMenu | StyleVisible, 0, 0,
                              1024, 768 - GetMetric(MetricTaskBarHeight), nullptr, 0);
    // The other cards of a month lie on the table too.
    for (int i = 0; i < 47; i++)
        CreateWin("BenchCard", "", StyleChild | StyleVisible, 40 + (i % 12) * 70, 40 + (i / 12) * 120, 40, 62, table,
                  i);
    Window* card = CreateWin("BenchCard", "", StyleChild | StyleVisible, 0, 0, 40, 62, table, 47);
    UpdateWin(table);
    Msg m;
    PeekMsg(&m, false);  // the program idles once: the OS window appears
    Rect area = ClientRect(table);
    int x = 0, y = 0;
    for (auto _ : state) {
        x += 28;
        y += 14;
        if (x > area.right - 40) x = 0;
        if (y > area.bottom - 62) y = 0;
        MoveWin(card, x, y, 40, 62, true);
        UpdateWin(table);
    }
    CloseScreen();
}

void BM_GlideStepHeadless(benchmark::State& state) { GlideSteps(state, false); }
BENCHMARK(BM_GlideStepHeadless)->Unit(benchmark::kMicrosecond);

// On the OS window as well, when there is a display (for example Xvfb).
void BM_GlideStepOnDisplay(benchmark::State& state) { GlideSteps(state, true); }

// While the program waits for input it uses no CPU: each iteration waits in GetMsg for a 200 ms
// timer on the OS window; the CPU column shows what the wait cost.
void BM_IdleWaitOnDisplay(benchmark::State& state) {
    RegisterClasses();
    ScreenOptions o;
    o.zoom = 1;
    if (!OpenScreen(o)) {
        state.SkipWithError("no display");
        return;
    }
    Window* table =
        CreateWin("BenchTable", "table", StyleOverlapped | StyleCaption | StyleVisible, 0, 0, 640, 480, nullptr, 0);
    UpdateWin(table);
    for (auto _ : state) {
        SetTimerWin(table, 1, 200);
        Msg m;
        while (GetMsg(&m) && m.message != MsgTimer) DispatchMsg(m);
        KillTimerWin(table, 1);
    }
    CloseScreen();
}

void RegisterOnDisplay() {
    benchmark::RegisterBenchmark("BM_GlideStepOnDisplay", BM_GlideStepOnDisplay)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_IdleWaitOnDisplay", BM_IdleWaitOnDisplay)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
}

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, RegisterOnDisplay); }
