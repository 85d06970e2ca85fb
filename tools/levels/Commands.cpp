/*
 * Carries out the tool's subcommands and turns each outcome into an exit status. Deal and Measure
 * share a path that takes level lines one at a time, deals a board from each and prints what their
 * callback makes of it. Seeds spreads its lines over worker processes. Served and Verify take no
 * input lines, and fail if they find a problem.
 */
#include "Commands.h"

#include "EachLine.h"
#include "ProgressNote.h"
#include "board/design/LevelVerifier.h"
#include "board/design/SeedFiller.h"
#include "board/saving/SavedBoard.h"
#include "board/simulator/PlayOuts.h"
#include "board/tiles/GameData.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <iostream>

namespace zolvane::LevelCommands {

namespace {

int AnswerEachBoard(const DealOptions& options, const std::function<std::string(const BoardData&)>& answer) {
    const RandomSource random;
    // Stays null unless bucket effects are wanted, and outlives the calls that borrow its pointer.
    const auto library = options.bucketEffects ? std::make_unique<LevelLibrary>() : nullptr;
    return AnswerEachLine(
        [&](const std::string& line) { return answer(Dealer::Deal(Dealer::Read(line, options.kind, library.get()))); });
}

} // namespace

int Deal(const DealOptions& options) {
    return AnswerEachBoard(options, [](const BoardData& board) { return SavedBoard::Serialize(board); });
}

int Measure(const DealOptions& options, int depth) {
    return AnswerEachBoard(options, [depth](const BoardData& board) {
        return fmt::format("{} {}", board.Id, PlayOuts::GetWinnablePercent(board, depth));
    });
}

int Seeds(const SeedsOptions& options) {
    const LevelLibrary library;
    const auto served = options.servedOnly ? std::make_unique<ServedLevels>(library, Assets()) : nullptr;
    // Built before the lines are shared out, so the forked workers inherit it and need not build
    // their own.
    const SeedFiller filler(library, options.tries, served.get());
    const auto fill = [&](const std::string& line) {
        // A line gets the same seeds however the work is split.
        const RandomSource random(static_cast<std::uint32_t>(std::hash<std::string>()(line)));
        return filler.Fill(line);
    };
    return AnswerEachLineInParallel(fill, options.jobs);
}

int Served() {
    const LevelLibrary library;
    const ServedLevels served(library, Assets());
    for (const auto& [line, kind, entry] : served.Pairings())
        std::cout << GameData::NameOf(kind.difficulty) << '\t' << GameData::NameOf(kind.objective) << '\t' << line
                  << '\n';
    for (const std::string& problem : served.Problems())
        std::cerr << problem << '\n';
    // The flush makes a late write error show in the status.
    return served.Problems().empty() && std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Verify(int starts) {
    const RandomSource random(0);
    LevelVerifier verifier{Assets()};
    const ProgressNote progress;
    bool isClean = true;
    const auto report = [&](const std::vector<std::string>& problems) {
        for (const std::string& problem : problems) {
            // Without this, the problem would run on from the progress note on a terminal.
            ProgressNote::Clear();
            std::cout << problem << std::endl;
            // Never set back to true, so one problem is enough to fail the run.
            isClean = false;
        }
    };

    report(verifier.CheckLibrary());
    const auto& pairings = verifier.Pairings();
    for (size_t i = 0; i < pairings.size(); ++i) {
        progress.Show(i, pairings.size());
        report(verifier.CheckPairing(pairings[i], starts));
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace zolvane::LevelCommands
