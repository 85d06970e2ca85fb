/*
 * Reads the command line and hands over to the one subcommand it names. Each subcommand's options
 * are bound to locals of Run, which parsing fills in and checks before any command starts. Errors
 * travel up to main as exceptions, where they become a message on stderr and an exit status that
 * tells bad arguments from a failed run.
 */
#include "Commands.h"
#include "board/tiles/GameData.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace zolvane;
using namespace zolvane::LevelCommands;

namespace {

constexpr int kBadArguments = 2;
constexpr int kMaxJobs = 256;
const CLI::Range kAtLeastOne(1, std::numeric_limits<int>::max());

LevelDifficulty DifficultyNamed(const std::string& name) {
    const LevelDifficulty difficulty = GameData::ParseDifficultyLabel(name);
    if (difficulty == LevelDifficulty::Unknown)
        throw CLI::ValidationError("--difficulty", name + " is not a difficulty");
    return difficulty;
}

LevelObjective ObjectiveNamed(const std::string& name) {
    const LevelObjective objective = GameData::ParseLevelObjective(name);
    // The result is turned back into a name and compared, so a name that the parser does not know
    // is refused even if it maps to some valid objective.
    if (GameData::NameOf(objective) != name)
        throw CLI::ValidationError("--objective", name + " is not an objective");
    return objective;
}

// The callbacks keep a reference to the options and run during the parse, so the options must live
// until then.
void AddDealOptions(CLI::App& command, DealOptions& options) {
    command
        .add_option_function<std::string>(
            "--difficulty", [&](const std::string& name) { options.kind.difficulty = DifficultyNamed(name); },
            "VeryEasy, Easy, MediumEasy1, MediumEasy2, Medium, Hard or VeryHard")
        ->required();
    command.add_option_function<std::string>(
        "--objective", [&](const std::string& name) { options.kind.objective = ObjectiveNamed(name); },
        "Set the board up as an adventure with this objective, such as frozen_tiles");
    command.add_flag("--bucket-effects", options.bucketEffects, "Add the ice that the line's shipped bucket asks for");
}

void AddSeedsOptions(CLI::App& command, SeedsOptions& options) {
    // The lower bound matters, since lines are assigned by the remainder of their index by this
    // number: with 3 jobs, the line at index 4 goes to worker 1, and 0 jobs would divide by zero.
    command.add_option("--jobs", options.jobs, "Processes to run")->check(CLI::Range(1, kMaxJobs));
    command.add_option("--tries", options.tries, "Seeds to try for a slot before settling for the nearest")
        ->capture_default_str()
        ->check(kAtLeastOne);
    command.add_flag("--served", options.servedOnly, "Only fill the slots that the shipped configuration serves");
}

int Run(int argc, char** argv) {
    CLI::App app("The level designer's tool. Level lines come on stdin.", "zolvane-levels");
    // Exactly one, so deal and measure can share their options and the last command below needs no
    // test of its own.
    app.require_subcommand(1);
    DealOptions dealOptions;
    SeedsOptions seedsOptions;
    // Never used as 0, since measure requires the option and checks that it is at least one.
    int depth = 0;
    int starts = 1;

    CLI::App* deal = app.add_subcommand("deal", "Print the saved form of each line's board");
    AddDealOptions(*deal, dealOptions);
    CLI::App* measure = app.add_subcommand("measure", "Print each line's id and how often the solver clears its board");
    AddDealOptions(*measure, dealOptions);
    measure->add_option("--depth", depth, "Play-outs for each board")->required()->check(kAtLeastOne);
    CLI::App* seeds = app.add_subcommand("seeds", "Print each line with its missing seeds filled in");
    AddSeedsOptions(*seeds, seedsOptions);
    CLI::App* served = app.add_subcommand("served", "Print every difficulty, objective and line that can be served");
    CLI::App* verify = app.add_subcommand("verify", "Print what is wrong with the shipped levels");
    verify->add_option("--starts", starts, "Times to start each adventure level")->check(kAtLeastOne);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too, but it is printed here and ends with
        // success.
        return app.exit(request);
    }

    if (*deal)
        return Deal(dealOptions);
    if (*measure)
        return Measure(dealOptions, depth);
    if (*seeds)
        return Seeds(seedsOptions);
    // Only verify is left if served was not named.
    return *served ? Served() : Verify(starts);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::runtime_error& error) {
        std::cerr << "zolvane-levels: " << error.what() << '\n';
        // What the parser throws, including the refused names above, derives from ParseError and
        // gives 2; other runtime errors, such as a process that cannot be started, give the
        // general failure status.
        return dynamic_cast<const CLI::ParseError*>(&error) ? kBadArguments : EXIT_FAILURE;
    }
}
