// Benchmarks of the drawing code: text (glyph cache), fills, card blits and stretches.
#include <benchmark/benchmark.h>
#include <cstring>
#include "platform/canvas.h"
#include "platform/translate.h"

namespace {
struct Surface {
    Bitmap* bitmap = CreateBitmap(1024, 768);
    Canvas* canvas = CanvasOnBitmap(bitmap);
    ~Surface() {
        ReleaseCanvas(canvas);
        DestroyBitmap(bitmap);
    }
};

// One score-table line: names and figures, mixed single- and double-byte.
void TextLine(benchmark::State& state) {
    LoadFont();
    Surface s;
    const char* line = "貴方      1234 花札：八八 手役 三本 (20 x2) ｶﾀｶﾅ";
    for (auto _ : state) DrawText(s.canvas, 10, 10, line);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(strlen(line)));
}
BENCHMARK(TextLine);

// A balloon: measured, then drawn word-wrapped into a round rectangle.
void Balloon(benchmark::State& state) {
    LoadFont();
    Surface s;
    const char* text = "わしの勝ちじゃ。また遊んでおくれ、お若いの。";
    for (auto _ : state) {
        Point size = MeasureTextBox(96, text, TextWordWrap);
        SetPen(s.canvas, Rgb{}, 0);
        SetBrush(s.canvas, Rgb{0, 0, 128});
        DrawRoundRect(s.canvas, Rect{0, 0, 112, 64}, 6, 6);
        DrawTextBox(s.canvas, Rect{3, 3, 3 + size.x, 3 + size.y}, text, TextWordWrap);
    }
}
BENCHMARK(Balloon);

// Start-up: the font opened, then a first line of characters never drawn before.
void LoadFontAndFirstText(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        LoadFont();
        DrawText(s.canvas, 0, 0, "花札：八八　貴方の手役　～");
    }
}
BENCHMARK(LoadFontAndFirstText)->Unit(benchmark::kMillisecond);

// The same in another language: its letters from their own font, opened at the first of them.
void LoadFontAndFirstEnglishText(benchmark::State& state) {
    Surface s;
    UseCatalogue(FindCatalogue("en"));
    for (auto _ : state) {
        LoadFont();
        DrawText(s.canvas, 0, 0, "Game Settings Help: Five Brights (Gok\xF0\x44) 20 x2");
    }
    UseCatalogue(nullptr);
}
BENCHMARK(LoadFontAndFirstEnglishText)->Unit(benchmark::kMillisecond);

void FillScreen(benchmark::State& state) {
    Surface s;
    for (auto _ : state) FillRect(s.canvas, Rect{0, 0, 1024, 768}, Rgb{128, 128, 0});
}
BENCHMARK(FillScreen);

void CardBlit(benchmark::State& state) {
    Surface s;
    Bitmap* card = CreateBitmap(40, 62);
    for (auto _ : state) DrawBitmap(s.canvas, card, 100, 100);
    DestroyBitmap(card);
}
BENCHMARK(CardBlit);

// A card stretched for the /F switch at 2.0.
void CardStretch(benchmark::State& state) {
    Surface s;
    Bitmap* card = CreateBitmap(40, 62);
    for (auto _ : state) StretchBitmap(s.canvas, card, Rect{100, 100, 180, 224}, true);
    DestroyBitmap(card);
}
BENCHMARK(CardStretch);
}  // namespace

BENCHMARK_MAIN();
