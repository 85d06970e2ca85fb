#include "engine/storage/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zolvane {
namespace {

using namespace std::chrono_literals;

/// The frame's share of saving a board of that many bytes, at the pace of a very quick player.
void FlushAfterAMove(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("zolvane-bench-{}", getpid());
    {
        Preferences preferences(folder);
        int move = 0;
        for (auto _ : state) {
            std::this_thread::sleep_for(30ms);
            preferences.SetString("board", std::string(state.range(0), static_cast<char>('a' + ++move % 26)));
            const auto start = std::chrono::steady_clock::now();
            preferences.Flush();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FlushAfterAMove)->Arg(30'000)->Arg(150'000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolvane
