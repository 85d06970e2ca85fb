/*
 * Runs the level tools as tasks that share one live board: a run loads a level on the stage,
 * fetches its data, lays it out with a seed, and has `PlayOuts` or the hint search judge the
 * result. Each start goes through `BeginRun` and keeps its task in `_run`, so there is one run at
 * a time. `ShouldStop` is a request that runs check between boards, and the results go to the log.
 * The two print methods work at once on the live board, without a task.
 */
#include "board/simulator/GameResultSimulator.h"

#include "board/levels/LevelsReader.h"
#include "board/simulator/PlayOuts.h"
#include "board/simulator/SeedSurvey.h"
#include "board/tiles/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <algorithm>

namespace zolvane {

namespace {

constexpr Logger kSimulatorLog{"Simulator"};

// The number of plays for the two print methods, which do them all in a single call.
constexpr int kQuickDepth = 100;
constexpr int kMaxSkippedLevels = 100;
constexpr int kFramesToSettle = 3;
constexpr std::string_view kMissingSeeds = "|-1,-1,-1,-1,-1,-1,-1|";

// A row ends its own line, so several can follow one header.
std::string ResultColumns(MeasuredSeed measured) {
    return fmt::format("\t\t{0}\t\t{1}%\n", measured.seed, measured.percent);
}

std::vector<LevelDifficulty> KnownDifficulties() {
    return {GameData::AllDifficulties.begin(), GameData::AllDifficulties.begin() + kDifficultyCount};
}

} // namespace

void GameResultSimulator::BeginRun() {
    // The old run must be gone before the flag is cleared, or a run that had been told to stop
    // would carry on.
    _run.Cancel();
    Progress = 0;
    ShouldStop = false;
}

void GameResultSimulator::StartPrintSimulateActiveGameResults(int count, int seed, int depth,
                                                              bool findSeedsByDifficulty, bool autoCompleteSimulation,
                                                              LevelDifficulty difficulty) {
    // Has to come before the new task is stored, since it cancels whatever `_run` holds.
    BeginRun();
    _run =
        PrintSimulateActiveGameResults({count, seed, depth, findSeedsByDifficulty, difficulty}, autoCompleteSimulation);
}

// Measures at least the live level. `measuring` is this task's own copy, and `StepOn` rewrites it
// for the next level. The stop flag is tested first, so a stopped run does not load another level.
Task<> GameResultSimulator::PrintSimulateActiveGameResults(Measuring measuring, bool autoCompleteSimulation) {
    do {
        Progress = 0;
        co_await MeasureLiveLevel(measuring);
    } while (autoCompleteSimulation && !ShouldStop && StepOn(measuring));
}

Task<> GameResultSimulator::MeasureLiveLevel(Measuring measuring) {
    std::optional<LevelData> level = LiveLevel(LevelDifficulty::Easy);
    // Even with nothing to measure, or a run through the whole library would never let a frame end.
    co_await NextFrame();
    if (!level)
        co_return;

    SeedSurvey survey;
    std::string log;
    for (int i = 0; i < measuring.count; ++i) {
        // The first board already had its frame above.
        if (i > 0)
            co_await NextFrame();
        const int seed = measuring.seed >= 0 ? measuring.seed : LevelData::DrawSeed();
        const MeasuredSeed measured = Measure(*level, seed, measuring.depth);
        // Either the survey gathers the seeds, or rows are logged. With `Unknown` each board gets
        // a row; with `Easy` only the boards that did not turn out easy do.
        if (measuring.findSeedsByDifficulty)
            survey.Record(measured);
        else if (measuring.difficulty == LevelDifficulty::Unknown ||
                 PlayOuts::GetDifficulty(measured.percent) != measuring.difficulty)
            log += (log.empty() ? Header() : "") + ResultColumns(measured);
        // Leaves the loop and not the task, so a stopped run still logs what it has found so far.
        if (survey.IsComplete() || ShouldStop)
            break;
        ++Progress;
    }

    if (measuring.findSeedsByDifficulty)
        log = survey.Report(level->Id);
    if (!log.empty())
        kSimulatorLog.Error("{}", log);
}

// Changes `measuring` to suit the level it loads. A search for seeds moves to a level that lacks
// them. A check of one difficulty takes over the seed stored for it, and if that is negative,
// fresh seeds are drawn. With neither a search nor a difficulty there is nothing to go on to.
bool GameResultSimulator::StepOn(Measuring& measuring) {
    if (measuring.findSeedsByDifficulty) {
        measuring.difficulty = LevelDifficulty::Unknown;
        return StepToLevelWithoutSeeds();
    }
    if (measuring.difficulty == LevelDifficulty::Unknown)
        return false;
    _stage.LoadNextLevel();
    const auto level = _levelsReader.GetLevelData(_stage.LiveBoard().Id, LevelData::kNoScheme, measuring.difficulty);
    if (level)
        measuring.seed = level->Seed;
    return level.has_value();
}

bool GameResultSimulator::StepToLevelWithoutSeeds() {
    // No frame passes in this loop, so the limit also bounds how long the game stands still. After
    // 100 levels without a match the run ends.
    for (int step = 0; step < kMaxSkippedLevels && !ShouldStop; ++step) {
        _stage.LoadNextLevel();
        // An ID that is not a number is looked up as level 0.
        const int id = LevelLine::ParseInt(_stage.LiveBoard().Id).value_or(0);
        const std::optional<std::string> line = _levelsReader.GetLevel(LevelLine::BucketOf(id), id);
        if (line && line->find(kMissingSeeds) != std::string::npos)
            return true;
        kSimulatorLog.Error("Skip Level {0}", id);
    }
    return false;
}

void GameResultSimulator::StartFindGameSeedForDifficulty(std::string_view idsData, int depth,
                                                         LevelDifficulty difficulty, int stopIndex) {
    // The IDs are copied out of the text before the run starts, because the view may be gone by
    // the time the task resumes.
    std::vector<std::string> ids;
    for (const std::string_view id : LevelLine::Split(idsData, ','))
        ids.push_back(LevelLine::GetId(id));
    BeginRun();
    _run = FindSeeds(std::move(ids), depth, {difficulty}, stopIndex);
}

Task<> GameResultSimulator::GenerateAllSeedsForLevels(int depth, int stopIndex, int levelStartIndex,
                                                      LevelDifficulty difficulty,
                                                      std::optional<std::string_view> textAsset) {
    std::vector<std::string> ids =
        textAsset ? LevelsReader::GetLevelsIds(LevelLine::LinesOf(*textAsset)) : _levelsReader.GetAllLevelIDs();
    // A start index of 3 drops the first three IDs. A negative one drops none, and one past the
    // end drops them all, which leaves a run with nothing to do.
    ids.erase(ids.begin(), ids.begin() + std::clamp<std::ptrdiff_t>(levelStartIndex, 0, std::ssize(ids)));
    BeginRun();
    _run = FindSeeds(std::move(ids), depth,
                     difficulty == LevelDifficulty::Unknown ? KnownDifficulties() : std::vector{difficulty}, stopIndex);
    // The caller gets the task to wait for, while `_run` keeps it so that the next start can
    // cancel it.
    return _run;
}

// Goes through all levels for one difficulty before the next, and `Progress` starts again with
// each difficulty. The lists are taken by value because the task outlives the call that made it.
Task<> GameResultSimulator::FindSeeds(std::vector<std::string> ids, int depth,
                                      std::vector<LevelDifficulty> difficulties, int stopIndex) {
    for (const LevelDifficulty difficulty : difficulties) {
        Progress = 0;
        for (size_t i = 0; i < ids.size(); ++i) {
            kSimulatorLog.Error("{}/{}: Finding seed for {} with difficulty {}", i + 1, ids.size(), ids[i],
                                GameData::NameOf(difficulty));
            co_await FindGameSeedForDifficulty(ids[i], depth, difficulty, stopIndex);
            if (ShouldStop)
                co_return;
        }
    }
}

Task<> GameResultSimulator::FindGameSeedForDifficulty(std::string id, int depth, LevelDifficulty difficulty,
                                                      int stopIndex) {
    // `Review` must come first, since `LiveLevel` reads whichever level is on the stage.
    std::optional<LevelData> level = Review(id) ? LiveLevel(difficulty) : std::nullopt;
    if (!level)
        co_return;
    SeedSearch search(difficulty, stopIndex);
    // At least one seed is measured before the search is asked whether it is done. A stop ends the
    // task without logging the best seed so far.
    do {
        co_await NextFrame();
        if (ShouldStop)
            co_return;
        ++Progress;
        search.Offer(Measure(*level, LevelData::DrawSeed(), depth));
    } while (!search.IsDone());
    kSimulatorLog.Error("{}{}", Header(), ResultColumns(search.Chosen()));
}

void GameResultSimulator::FindUnsolvableLevels(int bucket) {
    BeginRun();
    _run = CheckForHints(LevelsReader::GetLevelsIds(_levelsReader.GetLevelsInBucket(bucket)));
}

void GameResultSimulator::FindUnsolvableLevels(std::string_view textAsset) {
    BeginRun();
    _run = CheckForHints(LevelsReader::GetLevelsIds(LevelLine::LinesOf(textAsset)));
}

Task<> GameResultSimulator::CheckForHints(std::vector<std::string> ids) {
    const std::vector<LevelDifficulty> difficulties = KnownDifficulties();
    for (const std::string& id : ids) {
        if (!Review(id))
            continue;
        for (const LevelDifficulty difficulty : difficulties) {
            const std::optional<LevelData> level = LiveLevel(difficulty);
            // A difficulty without usable data ends the work on this level, and the run goes on
            // with the next ID.
            if (!level)
                break;
            _stage.InitializeBoard(*level);
            // The board gets three frames after it is built before it is asked for a hint.
            for (int frame = 0; frame < kFramesToSettle; ++frame)
                co_await NextFrame();
            const BoardData& board = _stage.LiveBoard();
            if (board.HintMove(false, kNoSeed, false).empty())
                kSimulatorLog.Error("{0} \t {1} \t {2}", board.Id, board.Seed, GameData::NameOf(difficulty));
            // Checked after the hint, so the board in hand is still reported when a stop comes in.
            if (ShouldStop)
                co_return;
        }
    }
}

void GameResultSimulator::PrintMovesToFinishLevel() const {
    BoardData played = PlayOuts::SimulateGameResult(_stage.LiveBoard(), false);
    // Replays from the same live board until a play clears it. With the one above that makes at
    // most 100 plays, and if none wins, the last is printed.
    for (int plays = 1; plays < kQuickDepth && played.HasAnyTileOnBoard(); ++plays)
        played = PlayOuts::SimulateGameResult(_stage.LiveBoard(), false);
    for (size_t index = 0; index < played.Moves.size(); ++index) {
        const MoveData& move = played.Moves[index];
        // A composite move names several tiles, and the first one stands for it.
        if (const TileData* tile = played.GetTile(move.IsComposite() ? move.IDs.front() : move.ID))
            kSimulatorLog.Error("{} {} {}", index, GameData::NameOf(tile->Type()), tile->Value());
    }
}

void GameResultSimulator::PrintLevelWinnablePercent() const {
    kSimulatorLog.Error("{}", PlayOuts::GetWinnablePercent(_stage.LiveBoard(), kQuickDepth));
}

bool GameResultSimulator::Review(const std::string& id) {
    _stage.TryLoadLevel(id);
    // Otherwise the board that was there before would be measured in its place.
    const std::optional<int> number = LevelLine::ParseInt(id);
    const bool isLoaded = number && number == LevelLine::ParseInt(_stage.LiveBoard().Id);
    if (!isLoaded)
        kSimulatorLog.Error("There is no level \"{}\"", id);
    return isLoaded;
}

std::optional<LevelData> GameResultSimulator::LiveLevel(LevelDifficulty difficulty) const {
    auto level = _levelsReader.GetLevelData(_stage.LiveBoard().Id, LevelData::kNoScheme, difficulty);
    // Only a `LevelError` is turned into a logged line and no level, so one bad level does not end
    // a run over many. Other exceptions pass through.
    try {
        if (level)
            level->InitializeConfigs(LevelType::Generated, LevelData::kNoScheme);
        return level;
    } catch (const LevelError& error) {
        kSimulatorLog.Error("{}", error.what());
        return std::nullopt;
    }
}

// Overwrites the seed in the caller's level, which is then reused for the next board. The board
// must be rebuilt before the play-outs, because they read the live one. A depth of 8000 is cut to
// 5000.
MeasuredSeed GameResultSimulator::Measure(LevelData& level, int seed, int depth) {
    level.Seed = seed;
    _stage.InitializeBoard(level);
    return {seed, PlayOuts::GetWinnablePercent(_stage.LiveBoard(), std::min(depth, kMaxDepth))};
}

std::string GameResultSimulator::Header() const {
    const BoardData& board = _stage.LiveBoard();
    // Rounds a fractional size up, so a width of 7.5 is shown as 8.
    const Vec2Int size = glm::ceil(board.GridSize);
    return fmt::format("{0}x{1} - {2} ({3} pairs)", size.x, size.y, board.Id, board.PairsTotal());
}

} // namespace zolvane
