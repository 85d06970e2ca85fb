// Not a timing: a fingerprint of everything that stored seeds depend on, over every shipped level line at every
// difficulty. Speed work on the solver must leave it unchanged. Run it with --benchmark_filter=Fingerprint; the label
// is the fingerprint.
//
// Faces are drawn afresh at each start, so it leaves them out: each board is dealt without flowers and seasons, whose
// groups would match each other, a tile counts by the kind it shares with others, and the play-outs draw from chance
// of their own, however many draws the deal took.
#include "board/design/Dealer.h"
#include "board/levels/LevelLine.h"
#include "board/simulator/PlayOuts.h"
#include "board/tiles/TileUtils.h"
#include "engine/assets/RegularFile.h"
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zolvane {
namespace {

constexpr int kLastDifficulty = static_cast<int>(LevelDifficulty::MediumEasy2);
constexpr int kPlayOuts = 3;
constexpr int kMeasureDepth = 8;
constexpr std::uint32_t kChanceSeed = 1;

/// FNV-1a, a word at a time.
class Hash {
public:
    void Add(std::int64_t word) {
        for (int byte = 0; byte < 8; ++byte) {
            _hash ^= static_cast<std::uint64_t>(word >> (8 * byte)) & 0xff;
            _hash *= kPrime;
        }
    }
    void Add(std::string_view text) {
        for (const char c : text)
            Add(c);
    }
    void Add(const std::vector<MoveData>& moves) {
        Add(static_cast<std::int64_t>(moves.size()));
        for (const MoveData& move : moves) {
            Add(move.ID);
            for (const int id : move.IDs)
                Add(id);
        }
    }
    std::uint64_t Value() const { return _hash; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

void AddDeal(Hash& print, const BoardData& board) {
    std::vector<int> kinds(board.TileCount());
    int kind = 0;
    for (const TileList& group : TileUtils::GroupByMatchKey(board.Tiles())) {
        for (const TileData* tile : group)
            kinds[tile->ID()] = kind;
        ++kind;
    }
    for (const TileData* tile : board.Tiles()) {
        print.Add(kinds[tile->ID()]);
        print.Add(static_cast<int>(tile->Effect()));
        print.Add(tile->X());
        print.Add(tile->Y());
        print.Add(tile->Layer());
        print.Add(tile->FreezeValue());
    }
    print.Add(board.WinnableMoves);
}

void AddPlay(Hash& print, const BoardData& board) {
    for (int i = 0; i < kPlayOuts; ++i) {
        const BoardData result = PlayOuts::SimulateGameResult(board, false);
        print.Add(result.Moves);
        print.Add(result.HasAnyTileOnBoard());
    }
    print.Add(PlayOuts::GetWinnablePercent(board, kMeasureDepth));
}

BoardData DealOf(const std::string& line, LevelDifficulty difficulty) {
    const RandomSource dealChance(kChanceSeed);
    return Dealer::DealStrictly(Dealer::Read(line, {difficulty}, nullptr));
}

std::vector<std::string> ShippedLines() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZOLVANE_TESTS_DIR "/../assets/levels"))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::ranges::sort(files);
    std::vector<std::string> lines;
    for (const auto& file : files)
        for (std::string& line : LevelLine::LinesOf(ReadRegularFile(file)))
            lines.push_back(std::move(line));
    return lines;
}

void Fingerprint(benchmark::State& state) {
    const std::vector<std::string> lines = ShippedLines();
    for (auto _ : state) {
        Hash print;
        int boards = 0;
        int refused = 0;
        for (const std::string& line : lines)
            for (int difficulty = 0; difficulty <= kLastDifficulty; ++difficulty) {
                try {
                    const BoardData board = DealOf(line, static_cast<LevelDifficulty>(difficulty));
                    AddDeal(print, board);
                    const RandomSource playChance(kChanceSeed);
                    AddPlay(print, board);
                } catch (const LevelError& error) {
                    print.Add(error.what());
                    ++refused;
                }
                ++boards;
            }
        state.counters["boards"] = boards;
        state.counters["refused"] = refused;
        state.SetLabel(fmt::format("{:016x}", print.Value()));
    }
}
BENCHMARK(Fingerprint)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zolvane
