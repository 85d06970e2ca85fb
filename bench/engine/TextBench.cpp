#include "engine/text/DistanceField.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

namespace zolvane {
namespace {

/// What a label costs whenever its text changes.
void SetText(benchmark::State& state, const char* text) {
    FontLibrary fonts;
    for (auto _ : state) {
        const ShapedText shaped = Shape(ParseRichText(text), Typeface::Interface, fonts, {});
        benchmark::DoNotOptimize(LayOut(shaped, {}, {{}, {500, 100}}));
    }
}
BENCHMARK_CAPTURE(SetText, Counter, "1250")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetText, Wrapped, "Your row is full. Shuffle the tiles and play on.")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetText, Arabic, "صفك ممتلئ. اخلط البلاطات وواصل اللعب 12")->Unit(benchmark::kMicrosecond);

/// What a screen costs when none of its letters has been seen before.
void RasteriseAlphabet(benchmark::State& state) {
    FontLibrary fonts;
    const ShapedText shaped = Shape(ParsePlainText("abcdefghijklmnopqrstuvwxyz"), Typeface::Interface, fonts, {});
    for (auto _ : state)
        for (const ShapedGlyph& glyph : shaped.front().glyphs)
            benchmark::DoNotOptimize(MakeDistanceField(glyph.font->Rasterise(glyph.id)));
}
BENCHMARK(RasteriseAlphabet)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zolvane
