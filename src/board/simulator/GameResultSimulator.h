#pragma once

#include "board/levels/LevelData.h"
#include "board/simulator/ISimulatorStage.h"
#include "board/simulator/SeedSearch.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

class LevelsReader;

/// The level designer's tool inside the running game. It measures boards (see `PlayOuts`) and looks for seeds, one
/// board a frame, and logs what it finds as errors so that no filter hides it.
///
/// Runs take turns with the live board, so starting one ends the one before. Any arguments are safe.
class GameResultSimulator : public Owner {
public:
    /// The most play-outs for one board, since they all happen within a frame.
    static constexpr int kMaxDepth = 5000;

    GameResultSimulator(ISimulatorStage& stage, const LevelsReader& levelsReader)
        : _stage(stage), _levelsReader(levelsReader) {}

    /// Measures the live level `count` times, with that seed or, if it is negative, with fresh ones. It logs a seed
    /// for every difficulty, or else the seeds that miss `difficulty`. `autoCompleteSimulation` goes on to the next
    /// levels.
    void StartPrintSimulateActiveGameResults(int count, int seed, int depth, bool findSeedsByDifficulty,
                                             bool autoCompleteSimulation, LevelDifficulty difficulty);
    /// Searches a seed for each of the ids, which are separated by commas, with at most `stopIndex` tries for each.
    void StartFindGameSeedForDifficulty(std::string_view idsData, int depth, LevelDifficulty difficulty, int stopIndex);
    /// The same for the levels of a file's text, or without one for the library. `Unknown` means every difficulty.
    Task<> GenerateAllSeedsForLevels(int depth, int stopIndex, int levelStartIndex, LevelDifficulty difficulty,
                                     std::optional<std::string_view> textAsset);
    /// Logs the levels that start without a hint.
    void FindUnsolvableLevels(int bucket);
    void FindUnsolvableLevels(std::string_view textAsset);

    void StopPrintSimulateActiveGameResults() { StopSimulation(); }
    /// The run ends at its next step.
    void StopSimulation() { ShouldStop = true; }
    bool IsRunning() const { return _run.IsRunning(); }

    /// Logs one winning play of the live board, or the last of the plays that failed.
    void PrintMovesToFinishLevel() const;
    void PrintLevelWinnablePercent() const;

    /// The boards that the run has simulated.
    int Progress = 0;
    bool ShouldStop = false;

private:
    struct Measuring {
        int count;
        int seed;
        int depth;
        bool findSeedsByDifficulty;
        LevelDifficulty difficulty;
    };

    void BeginRun();
    Task<> PrintSimulateActiveGameResults(Measuring measuring, bool autoCompleteSimulation);
    Task<> MeasureLiveLevel(Measuring measuring);
    /// Moves on to the next level to measure. False if there is none.
    bool StepOn(Measuring& measuring);
    bool StepToLevelWithoutSeeds();

    Task<> FindSeeds(std::vector<std::string> ids, int depth, std::vector<LevelDifficulty> difficulties, int stopIndex);
    Task<> FindGameSeedForDifficulty(std::string id, int depth, LevelDifficulty difficulty, int stopIndex);
    Task<> CheckForHints(std::vector<std::string> ids);

    /// Loads the level in the review. False if there is no such level.
    bool Review(const std::string& id);
    /// The live board's level, to be laid out by the generator. None if it has no line or cannot be generated.
    std::optional<LevelData> LiveLevel(LevelDifficulty difficulty) const;
    MeasuredSeed Measure(LevelData& level, int seed, int depth);
    std::string Header() const;

    ISimulatorStage& _stage;
    const LevelsReader& _levelsReader;
    Task<> _run;
};

} // namespace zolvane
