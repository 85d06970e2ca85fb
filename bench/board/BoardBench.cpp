// All on one level of 144 tiles in six layers. For medians add --benchmark_repetitions=9.
#include "board/levels/LevelData.h"
#include "board/levels/LevelLine.h"
#include "board/saving/SavedBoard.h"
#include "board/simulator/PlayOuts.h"
#include "board/solver/HintSolver.h"
#include "board/tiles/GameData.h"
#include "engine/assets/RegularFile.h"
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace zolvane {
namespace {

constexpr int kLastDifficulty = static_cast<int>(LevelDifficulty::MediumEasy2);

LevelData LargeLevel(LevelDifficulty difficulty) {
    const std::string text = ReadRegularFile(ZOLVANE_TESTS_DIR "/board/fixtures/large_level.txt");
    LevelData level(LevelLine::LinesOf(text).at(0), difficulty);
    level.ParseLevelData(LevelObjective::unknown);
    level.InitializeConfigs(LevelType::Generated, LevelData::kNoScheme);
    return level;
}

BoardData LargeBoard(LevelDifficulty difficulty) {
    BoardData board;
    board.Initialize(LargeLevel(difficulty));
    return board;
}

LevelDifficulty DifficultyOf(benchmark::State& state) {
    const auto difficulty = static_cast<LevelDifficulty>(state.range(0));
    state.SetLabel(std::string(GameData::NameOf(difficulty)));
    return difficulty;
}

/// A new seed each time, because the number of retries varies widely between seeds.
void Deal(benchmark::State& state) {
    const RandomSource random(1);
    LevelData level = LargeLevel(DifficultyOf(state));
    BoardData board;
    for (auto _ : state) {
        ++level.Seed;
        board.Initialize(level);
    }
}
BENCHMARK(Deal)->DenseRange(0, kLastDifficulty)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median over a hundred seeds of every difficulty, and of each.
void MedianDeal(benchmark::State& state) {
    constexpr int kSeeds = 100;
    const RandomSource random(1);
    BoardData board;
    std::vector<double> milliseconds;
    for (auto _ : state)
        for (int difficulty = 0; difficulty <= kLastDifficulty; ++difficulty) {
            LevelData level = LargeLevel(static_cast<LevelDifficulty>(difficulty));
            std::vector<double> ofDifficulty;
            for (level.Seed = 0; level.Seed < kSeeds; ++level.Seed) {
                const std::clock_t start = std::clock();
                board.Initialize(level);
                ofDifficulty.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            }
            state.counters[std::string(GameData::NameOf(level.Difficulty)) + "_ms"] = Median(ofDifficulty);
            milliseconds.insert(milliseconds.end(), ofDifficulty.begin(), ofDifficulty.end());
        }
    state.counters["median_ms"] = Median(milliseconds);
    state.counters["max_ms"] = std::ranges::max(milliseconds);
}
BENCHMARK(MedianDeal)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A lost game ends early, so `moves` says how much of the board a play-out covers.
void PlayOut(benchmark::State& state) {
    const RandomSource random(1);
    const BoardData board = LargeBoard(DifficultyOf(state));
    size_t moves = 0;
    for (auto _ : state)
        moves += PlayOuts::SimulateGameResult(board, false).Moves.size();
    state.counters["moves"] = {static_cast<double>(moves), benchmark::Counter::kAvgIterations};
}
BENCHMARK(PlayOut)->DenseRange(0, kLastDifficulty)->Unit(benchmark::kMillisecond);

/// The same, as a measure or the seed search takes them: many of one board.
void MeasurePlayOut(benchmark::State& state) {
    const RandomSource random(1);
    const BoardData board = LargeBoard(DifficultyOf(state));
    PlayOuts::Series series(board);
    size_t moves = 0;
    for (auto _ : state)
        moves += series.PlayOut(false).Moves.size();
    state.counters["moves"] = {static_cast<double>(moves), benchmark::Counter::kAvgIterations};
}
BENCHMARK(MeasurePlayOut)->DenseRange(0, kLastDifficulty)->Unit(benchmark::kMillisecond);

/// One hint on the whole board, by a solver that has seen it before, as those of a play-out have.
void Hint(benchmark::State& state) {
    const RandomSource random(1);
    const BoardData board = LargeBoard(LevelDifficulty::MediumEasy1);
    HintSolver solver(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.HintMove(false, kNoSeed, false));
}
BENCHMARK(Hint)->Unit(benchmark::kMicrosecond);

void Save(benchmark::State& state) {
    const RandomSource random(1);
    const BoardData board = LargeBoard(LevelDifficulty::Medium);
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedBoard::Serialize(board));
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zolvane
