#include "Dealer.h"
#include "EachLine.h"
#include "board/saving/SavedBoard.h"
#include "board/simulator/PlayOuts.h"
#include "board/tiles/GameData.h"
#include "engine/core/Random.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

using namespace zolvane;

namespace {

constexpr int kBadArguments = 2;

LevelDifficulty DifficultyNamed(const std::string& name) {
    const LevelDifficulty difficulty = GameData::ParseDifficultyLabel(name);
    if (difficulty == LevelDifficulty::Unknown)
        throw CLI::ValidationError("--difficulty", name + " is not a difficulty");
    return difficulty;
}

LevelObjective ObjectiveNamed(const std::string& name) {
    const LevelObjective objective = GameData::ParseLevelObjective(name);
    if (GameData::NameOf(objective) != name)
        throw CLI::ValidationError("--objective", name + " is not an objective");
    return objective;
}

void AddDealOptions(CLI::App& command, DealOptions& options) {
    command
        .add_option_function<std::string>(
            "--difficulty", [&](const std::string& name) { options.difficulty = DifficultyNamed(name); },
            "VeryEasy, Easy, MediumEasy1, MediumEasy2, Medium, Hard or VeryHard")
        ->required();
    command.add_option_function<std::string>(
        "--objective", [&](const std::string& name) { options.objective = ObjectiveNamed(name); },
        "Set the board up as an adventure with this objective, such as frozen_tiles");
    command.add_flag("--bucket-effects", options.bucketEffects, "Add the ice that the line's shipped bucket asks for");
}

int Deal(const DealOptions& options) {
    const Dealer dealer(options);
    return AnswerEachLine([&](const std::string& line) { return SavedBoard::Serialize(dealer.Deal(line)); });
}

int Measure(const DealOptions& options, int depth) {
    const Dealer dealer(options);
    return AnswerEachLine([&](const std::string& line) {
        const BoardData board = dealer.Deal(line);
        return fmt::format("{} {}", board.Id, PlayOuts::GetWinnablePercent(board, depth));
    });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("The level designer's tool. Level lines come on stdin.", "zolvane-levels");
    app.require_subcommand(1);
    DealOptions options;
    int depth = 0;

    CLI::App* deal = app.add_subcommand("deal", "Print the saved form of each line's board");
    AddDealOptions(*deal, options);
    CLI::App* measure = app.add_subcommand("measure", "Print each line's id and how often the solver clears its board");
    AddDealOptions(*measure, options);
    measure->add_option("--depth", depth, "Play-outs for each board")
        ->required()
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "zolvane-levels: " << error.what() << '\n';
        return kBadArguments;
    }

    const RandomSource random;
    return *deal ? Deal(options) : Measure(options, depth);
}
