/*
 * Turns a line of text into a call on the driver and a JSON answer. `RunCommand` sets up a `Call`,
 * `Run` looks its first word up in `kCommands`, and the function found there reads its arguments,
 * acts, and adds fields to an answer that starts out as ok. Failures travel up as exceptions:
 * `Run` puts the command's usage in front of a `CommandError`, and `RunCommand` replaces the whole
 * answer with the error.
 */
#include "app/drive/Commands.h"

#include "app/drive/Arguments.h"

#include <nlohmann/json.hpp>

namespace zolvane {

namespace {
using Json = nlohmann::ordered_json;

// `Elapsed` counts in seconds, so as a bound for `Number` this is 86400.
constexpr Elapsed kLongestWait = 24h;
constexpr Elapsed kLongestSkip = std::chrono::years(100);
constexpr int kLastFinger = 99;
constexpr int kLastTile = LevelData::kMaxTiles - 1;

/// One command being carried out. It reads all its arguments before it acts.
struct Call {
    Driver& driver;
    Arguments arguments;
    Json answer{{"ok", true}};

    /// The value of the last argument, once it is sure that no other follows.
    template <typename T>
    T Last(T value) const {
        // Callers wrap their final argument in `Last` inside the call on the driver, so a leftover
        // throws before anything happens: "tap 3 4 5" taps nothing.
        arguments.End();
        return value;
    }
};

struct Command {
    /// Its name, then its arguments.
    std::string_view usage;
    void (*run)(Call&);

    // Without a blank `find` gives npos and the whole usage is the name. That is how
    // `TakesArguments` tells "state" from "wait S".
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    bool TakesArguments() const { return Name() != usage; }
};

void Wait(Call& call) {
    call.driver.Wait(Elapsed(call.Last(call.arguments.Number(0, kLongestWait.count()))));
}

void Skip(Call& call) {
    // Unlike in `Wait`, the span may be negative.
    call.driver.Skip(Elapsed(call.Last(call.arguments.Number(-kLongestSkip.count(), kLongestSkip.count()))));
}

Driver::FingerAction ParseFingerAction(std::string_view word) {
    if (word == "down")
        return Driver::FingerAction::Down;
    if (word == "move")
        return Driver::FingerAction::Move;
    if (word == "up")
        return Driver::FingerAction::Up;
    throw CommandError(fmt::format("\"{}\" is not down, move or up", word));
}

void MoveFinger(Call& call) {
    // Read into locals one by one, because each read takes the front of the line and C++ does not
    // fix the order in which the arguments of a call are evaluated.
    const int finger = call.arguments.Integer(0, kLastFinger);
    const Driver::FingerAction action = ParseFingerAction(call.arguments.Word());
    call.driver.MoveFinger(finger, action, call.Last(call.arguments.Point()));
}

const char* OverlayName(const Services& services) {
    // If both cover the game the ad is the one named. An empty name means that neither does.
    if (services.adNetwork.IsCoveringGame())
        return "ad";
    return services.store.IsCoveringGame() ? "store" : "";
}

void State(Call& call) {
    const Game& game = call.driver.GetGame();
    const UIStateBase* state = game.interface.uiSystem.CurrentState();
    call.answer["state"] = state ? state->Name() : "";
    call.answer["overlay"] = OverlayName(game.services);
    call.answer["level"] = game.framework.playerLevel.Value();
    call.answer["blocked"] = game.gameplay.inputs.GameplayBlocked();
    call.answer["blockers"] = game.gameplay.inputBlockers.Names();
    call.answer["errors"] = call.driver.ErrorCount();
    // The board's text form is itself JSON, and parsing it nests it in the answer instead of
    // quoting it as a string. Text that does not parse throws, and the fields set above are lost
    // to the error answer.
    call.answer["board"] = Json::parse(game.gameplay.boardManager.ActiveVariable().DisplayValue());
}

void Controls(Call& call) {
    // Made an array at once, so that no controls gives [] and not a missing field. The reference
    // holds only while no other key is added to the answer, since an ordered object keeps its
    // entries in a vector.
    Json& list = call.answer["controls"] = Json::array();
    for (const auto& [name, position] : call.driver.Controls())
        list.push_back({{"name", name}, {"x", std::lround(position.x)}, {"y", std::lround(position.y)}});
}

void Texts(Call& call) {
    Json& list = call.answer["texts"] = Json::array();
    for (const auto& [text, clipped] : call.driver.Texts())
        list.push_back({{"text", text}, {"clipped", clipped}});
}

void Get(Call& call) {
    call.answer["value"] = call.driver.Get(call.Last(call.arguments.Word()));
}

void Set(Call& call) {
    const std::string_view key = call.arguments.Word();
    // The text may hold blanks or be empty, so it is not read as a word and `End` is not called:
    // "set k" hands over an empty text.
    call.driver.Set(key, call.arguments.Rest());
}

void Shot(Call& call) {
    const std::string_view file = call.arguments.Rest();
    // `Rest` does not throw when nothing is left, so a missing name has to be caught here.
    if (file.empty())
        throw CommandError("the file is missing");
    call.driver.WriteScreenshot(file);
}

void Stats(Call& call) {
    const FrameStats::Summary stats = call.driver.TakeStats();
    call.answer["frames"] = stats.frames;
    call.answer["cpu_ms_mean"] = stats.meanMs;
    call.answer["cpu_ms_p99"] = stats.p99Ms;
    call.answer["cpu_ms_max"] = stats.maxMs;
    call.answer["draw_calls_max"] = stats.maxDrawCalls;
}

// Declared ahead because the table names `Help` and `Help` walks the table.
void Help(Call& call);

// Commands that end in free text take it with `Rest`, and the others with arguments check for
// leftovers through `Last`. Those without arguments ignore the line and rely on `Run` to refuse
// extra words.
constexpr Command kCommands[] = {
    {"wait S", Wait},
    {"skip S", Skip},
    {"state", State},
    {"controls", Controls},
    {"texts", Texts},
    {"tap X Y", [](Call& call) { call.driver.Tap(call.Last(call.arguments.Point())); }},
    {"tap-control NAME", [](Call& call) { call.driver.TapControl(call.arguments.Rest()); }},
    {"tap-tile ID", [](Call& call) { call.driver.TapTile(call.Last(call.arguments.Integer(0, kLastTile))); }},
    {"touch N down|move|up X Y", MoveFinger},
    {"type TEXT", [](Call& call) { call.driver.Type(call.arguments.Rest()); }},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"pause", [](Call& call) { call.driver.Pause(); }},
    {"resume", [](Call& call) { call.driver.Resume(); }},
    {"get KEY", Get},
    {"set KEY TEXT", Set},
    {"shot FILE", Shot},
    {"stats", Stats},
    {"help", Help},
};

void Help(Call& call) {
    // The key starts as null, and the first `push_back` makes an array of it.
    for (const Command& command : kCommands)
        call.answer["commands"].push_back(command.usage);
}

void Run(Call& call) {
    const std::string_view name = call.arguments.Word();
    const Command* command = std::ranges::find(kCommands, name, &Command::Name);
    // Thrown outside the `try`, as there is no usage yet to put in front of the message.
    if (command == std::end(kCommands))
        throw CommandError(fmt::format("there is no command \"{}\" (try \"help\")", name));
    try {
        if (!command->TakesArguments())
            call.arguments.End();
        command->run(call);
    } catch (const CommandError& error) {
        // "wait" alone becomes "wait S: something is missing". Exceptions of other types pass by
        // and reach `RunCommand` as they are.
        throw CommandError(fmt::format("{}: {}", command->usage, error.what()));
    }
}
} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    // A line that ended in CR LF may still carry its CR, which is not among the blanks and would
    // stick to the last word.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    Call call{driver, Arguments(line)};
    try {
        Run(call);
    } catch (const std::exception& error) {
        // The answer is replaced, not added to, so nothing remains of fields that a command set
        // before it failed.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    constexpr int kOneLine = -1;
    // An indent of -1 keeps the JSON on one line. Invalid UTF-8, which a text or an echoed
    // argument may contain, is replaced, since by default `dump` would throw, and here no handler
    // would catch it.
    return call.answer.dump(kOneLine, ' ', false, Json::error_handler_t::replace);
}

} // namespace zolvane
