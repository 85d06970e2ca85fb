/*
 * Turns a command line into options and runs a program's body with them. RunProgram calls
 * ParseOptions, which has the parser hand each text to its own function and then fills in the data
 * directory if none was given. Bad input at any step becomes a StartupError, which RunProgram
 * prints as one line before it returns a failing status. The game and the driver share all this,
 * but only the driver gets a settable clock and random seed.
 */
#include "app/Options.h"

#include "engine/core/StartupError.h"
#include "engine/platform/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace zolvane {

namespace {
namespace fs = std::filesystem;

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

const char* NameOf(Program program) {
    return program == Program::Game ? "zolvane" : "zolvane-drive";
}

const char* DescriptionOf(Program program) {
    return program == Program::Game ? "Zolvane, a tile-matching puzzle."
                                    : "Plays Zolvane with no window, on a virtual clock: one command a line on stdin, "
                                      "one line of JSON each on stdout. The command \"help\" lists the others.";
}

fs::path DefaultDataDirectory() {
    // An empty or relative XDG_DATA_HOME counts as unset, as the XDG rules ask, and HOME is tried
    // next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "zolvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zolvane";
    throw StartupError("There is no home directory to save in; give --data-dir");
}

Vec2Int ParseSize(const std::string& text) {
    Vec2Int size;
    char surplus = 0;
    // The surplus character catches trailing text: "540x1170" fills two fields and passes,
    // "540x1170p" fills three and is refused. Five characters a side keep the numbers within an
    // int, and a size that clamping would change is out of range.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2 ||
        size != glm::clamp(size, kMinSide, kMaxSide))
        throw StartupError(fmt::format("--size: \"{}\" is not WxH with sides from {} to {}", text, kMinSide, kMaxSide));
    return size;
}

DateTime ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    char surplus = 0;
    const int found = std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &h, &min, &s, &surplus);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    const seconds time = hours(h) + minutes(min) + seconds(s);
    // The total alone is not enough: 10:75:00 comes to 11:15, under a day, so minutes and seconds
    // have their own limits. The raw month and day are compared too, since the chrono types need
    // not hold a number above 255. The date's own check refuses days such as 30 February.
    if (found != 6 || !date.ok() || m > 12 || d > 31 || time >= 24h || minutes(min) >= 1h || seconds(s) >= 1min)
        throw StartupError(fmt::format("--now: \"{}\" is not a date and time like 2026-03-20T12:00:00", text));
    return sys_days(date) + time;
}

/// An option whose text a function turns into the target's value.
template <typename Target, typename Parse>
CLI::Option* AddParsed(CLI::App& parser, const char* name, Target& target, Parse parse, const char* description) {
    // Keeps a reference to the target and writes to it during the parse, so the target must
    // outlive the parser's work.
    return parser.add_option_function<std::string>(
        name, [&target, parse](const std::string& text) { target = parse(text); }, description);
}
} // namespace

std::optional<Options> ParseOptions(Program program, std::span<const char* const> arguments) {
    Options options;
    CLI::App parser(DescriptionOf(program), NameOf(program));
    parser.set_version_flag("--version", fmt::format("{} {}", NameOf(program), Application::Version()));
    parser
        .add_option("--data-dir", options.engine.dataDirectory,
                    "Where progress is saved (default: the XDG data directory)")
        ->type_name("DIR");
    AddParsed(parser, "--settings", options.settings, DeploymentSettings::Load, "The deployment settings, as JSON")
        ->type_name("FILE");
    AddParsed(parser, "--size", options.engine.size, ParseSize, "The size of the window")->type_name("WxH");
    parser.add_flag("--verbose", options.engine.verbose, "Also log what is of use only in debugging");
    options.engine.display = program == Program::Game ? Display::Window : Display::OffScreen;
    // The game does not know these two, so it refuses them like any other unknown argument.
    if (program == Program::Driver) {
        AddParsed(parser, "--now", options.engine.now, ParseDateTime,
                  "When the clock starts, in UTC (default: the present)")
            ->type_name("2026-03-20T12:00:00");
        parser.add_option("--random-seed", options.engine.randomSeed, "Makes the run repeatable")->type_name("N");
    }

    try {
        // Help and version requests arrive as CLI::Success, which derives from CLI::ParseError and
        // so must be caught first. The parser's exit prints the answer.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (see --help)", error.what()));
    }
    // Looked up only now, so that a run with --data-dir works even where no home directory is set.
    if (options.engine.dataDirectory.empty())
        options.engine.dataDirectory = DefaultDataDirectory();
    return options;
}

int RunProgram(Program program, std::span<const char* const> arguments, void (*body)(const Options&)) {
    // A closed pipe or a file size limit is a write that fails, not a reason to die with progress unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // An answered --help or --version gives no options, so the body is skipped and the status
        // is still success.
        if (const std::optional<Options> options = ParseOptions(program, arguments))
            body(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", NameOf(program), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace zolvane
