// A frame of 150 tweening tiles at 540x1170. The budget is 1 ms of our own time, 30 draw calls, and 16.7 ms in all.

#include "TileStack.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace zolvane {
namespace {

enum class Motion {
    /// Within their layers, which keeps each block's projection.
    Slide,
    /// Every block is projected and lit anew, and no two lie in one plane.
    Tumble,
};

void Animate(Node& tile, Motion motion) {
    const auto random = [] { return RandomRange(-1.0f, 1.0f); };
    const Seconds duration(1 + 0.3f * random());
    const Vec3 offset = Vec3(random(), random(), motion == Motion::Tumble ? random() : 0) * 40.0f;
    Tween::LocalMove(tile, tile.LocalPosition() + offset, duration).SetLoops(kForever, LoopType::BackAndForth);
    if (motion == Motion::Tumble)
        Tween::Rotate(tile, Vec3(random(), random(), random()) * 20.0f, duration)
            .SetLoops(kForever, LoopType::BackAndForth);
}

void RunFrames(benchmark::State& state, Motion motion, std::unique_ptr<RenderBackend> backend) {
    Runtime runtime(DateTime{}, 1);
    Renderer renderer(std::move(backend));
    AtlasCache atlases;
    Scene scene("Bench", runtime.GameTimeline());
    const TileStack stack(scene.CanvasRoot());
    for (Node* tile : stack.Tiles())
        Animate(*tile, motion);
    scene.Activate();

    int drawCalls = 0;
    const auto runFrame = [&] {
        runtime.BeginFrame(1.0s / 60);
        scene.Update();
        runtime.Update();
        scene.LateUpdate();
        runtime.EndFrame();
        scene.Draw(renderer.BeginFrame(scene.GetScreen()));
        drawCalls = std::max(drawCalls, renderer.EndFrame().DrawCalls());
        renderer.Present();
        if (renderer.HasPixels())
            glFinish();
    };
    // The first frame decodes the art and compiles the shaders.
    runFrame();
    for ([[maybe_unused]] auto frame : state)
        runFrame();
    state.counters["draw_calls_max"] = drawCalls;
}

void TilesOwnTime(benchmark::State& state, Motion motion) {
    RunFrames(state, motion, MakeNullBackend());
}

void TilesWholeFrame(benchmark::State& state, Motion motion) {
    const Window window("Bench", Window::Kind::OffScreen, Screen{}.pixels);
    RunFrames(state, motion, MakeGlBackend());
}

BENCHMARK_CAPTURE(TilesOwnTime, Slide, Motion::Slide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TilesOwnTime, Tumble, Motion::Tumble)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TilesWholeFrame, Slide, Motion::Slide)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(TilesWholeFrame, Tumble, Motion::Tumble)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace zolvane
