/*
 * Builds the simulator panel and turns its fields into calls on GameResultSimulator.
 * AddDebugSimulator lays out the rows from top to bottom, hands the widgets to the view and
 * connects each button to one of its handlers. A handler reads the fields at the moment of the
 * press, so edits made later don't change the arguments it passed. Numbers go through NumberIn,
 * and a field that can't be parsed stops the handler before it starts a run. Update shows the
 * simulator's progress in the panel.
 */
#include "shell/debug/UIView_DebugSimulator.h"

#include "board/levels/LevelLine.h"
#include "board/simulator/GameResultSimulator.h"
#include "board/tiles/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/look/Buttons.h"
#include "framework/look/Fields.h"
#include "framework/look/Label.h"
#include "framework/look/Toggles.h"

#include <fmt/format.h>

#include <algorithm>

namespace zolvane {

namespace {

constexpr Logger kSimulatorPanelLog{"Debug"};

/// The drop-down's first option; the difficulties follow in their order.
constexpr int kAnyDifficultyOption = 0;

constexpr float kSimulatorLabelX = -250;
constexpr float kSimulatorFieldX = 200;
constexpr float kSimulatorFieldWidth = 440;
constexpr float kSimulatorRowPitch = 104;
constexpr Vec2 kSimulatorLabelSize{380, 80};
constexpr Vec2 kSimulatorButtonSize{280, 88};

// Undoes the shift made by the first option: option 0 gives Unknown, and option 3 gives the
// difficulty with value 2. It relies on the options being filled in the order of the enum's
// values.
LevelDifficulty DifficultyOf(const Dropdown& list) {
    return list.Value() == kAnyDifficultyOption ? LevelDifficulty::Unknown
                                                : static_cast<LevelDifficulty>(list.Value() - 1);
}

} // namespace

// The name is only for the warning, which tells the tester which field stopped the run.
std::optional<int> UIView_DebugSimulator::NumberIn(const TextInput& field, const char* name) {
    const std::optional<int> number = LevelLine::ParseInt(field.GetText());
    if (!number)
        kSimulatorPanelLog.Warning("The {} \"{}\" is no whole number", name, field.GetText());
    return number;
}

// All three fields are read before the test, so each wrong one gets its own warning in a single
// press.
void UIView_DebugSimulator::MeasureClicked() {
    const auto count = NumberIn(_views.countField, "count");
    const auto seed = NumberIn(_views.seedField, "seed");
    const auto depth = NumberIn(_views.depthField, "depth");
    if (count && seed && depth)
        _simulator.StartPrintSimulateActiveGameResults(*count, *seed, *depth, _views.findSeedsToggle.IsOn(),
                                                       _views.autoCompleteToggle.IsOn(),
                                                       DifficultyOf(_views.difficultyView));
}

void UIView_DebugSimulator::FindSeedsClicked() {
    const auto depth = NumberIn(_views.depthField, "depth");
    const auto stopIndex = NumberIn(_views.stopIndexField, "number of tries");
    // Needs at least one level id. With the field empty nothing starts, and no warning is logged
    // for it.
    if (depth && stopIndex && !_views.idsField.GetText().empty())
        _simulator.StartFindGameSeedForDifficulty(_views.idsField.GetText(), *depth,
                                                  DifficultyOf(_views.difficultyView), *stopIndex);
}

void UIView_DebugSimulator::GenerateAllSeedsClicked() {
    const auto depth = NumberIn(_views.depthField, "depth");
    const auto stopIndex = NumberIn(_views.stopIndexField, "number of tries");
    const auto startIndex = NumberIn(_views.startIndexField, "start index");
    if (!depth || !stopIndex || !startIndex)
        return;
    // The ids stand for the lines of a file, which the search reads one a line.
    std::string lines = _views.idsField.GetText();
    // Turns "12,15,18" into three lines. Only commas are replaced, so spaces typed around an id
    // stay in its line.
    std::ranges::replace(lines, ',', '\n');
    // An empty field is passed as nullopt, which differs from a list without lines. Otherwise the
    // argument is a view of the local string, which is valid only until this handler returns.
    _simulator.GenerateAllSeedsForLevels(*depth, *stopIndex, *startIndex, DifficultyOf(_views.difficultyView),
                                         lines.empty() ? std::nullopt : std::optional<std::string_view>(lines));
}

// The bucket takes precedence: once anything is typed there, the ids are ignored. A bucket that is
// no number logs a warning and ends the press without falling back to the ids.
void UIView_DebugSimulator::FindUnsolvableClicked() {
    if (!_views.bucketField.GetText().empty()) {
        if (const auto bucket = NumberIn(_views.bucketField, "bucket"))
            _simulator.FindUnsolvableLevels(*bucket);
        return;
    }
    std::string lines = _views.idsField.GetText();
    std::ranges::replace(lines, ',', '\n');
    _simulator.FindUnsolvableLevels(lines);
}

void UIView_DebugSimulator::PrintMovesClicked() {
    _simulator.PrintMovesToFinishLevel();
}

void UIView_DebugSimulator::PrintPercentClicked() {
    _simulator.PrintLevelWinnablePercent();
}

void UIView_DebugSimulator::StopClicked() {
    _simulator.StopSimulation();
}

// Rewrites the text on each update, whether a run is going on or not, so the end of a run shows
// without a signal from the simulator.
void UIView_DebugSimulator::Update(Seconds /*deltaTime*/) {
    _views.progressView.SetText(_simulator.IsRunning() ? fmt::format("Boards simulated: {}", _simulator.Progress)
                                                       : std::string("No run"));
}

UIView_DebugSimulator& AddDebugSimulator(Node& parent, Vec2 position, GameResultSimulator& simulator) {
    Node& node = parent.AddChild("Simulator", position, UIView_DebugSimulator::kSize);
    // Starts half a row below the top edge, since positions are centres. From here on y is the
    // running position of the next row.
    float y = UIView_DebugSimulator::kSize.y / 2 - kSimulatorRowPitch / 2;
    // Captures y by reference and moves it down one row per call, so the order of the calls below
    // is the order on the screen. The seven fields take 7 * 104 = 728.
    const auto addField = [&](const char* control, const char* caption, const std::string& value) -> TextInput& {
        AddLabel(node, Wording::Verbatim(caption), {kSimulatorLabelX, y}, kSimulatorLabelSize, styles::Body(36));
        TextInput& field = AddTextField(node, control, {kSimulatorFieldX, y}, kSimulatorFieldWidth);
        field.SetText(value);
        y -= kSimulatorRowPitch;
        return field;
    };
    TextInput& count = addField("sim_count", "Boards", "100");
    TextInput& seed = addField("sim_seed", "Seed (-1: any)", "-1");
    TextInput& depth = addField("sim_depth", "Play-outs a board", "100");
    TextInput& stopIndex = addField("sim_tries", "Tries a level", "300");
    TextInput& startIndex = addField("sim_start", "Skip levels", "0");
    TextInput& bucket = addField("sim_bucket", "Bucket", "");
    TextInput& ids = addField("sim_ids", "Level ids", "");

    AddLabel(node, Wording::Verbatim("Difficulty"), {kSimulatorLabelX, y}, kSimulatorLabelSize, styles::Body(36));
    Dropdown& difficulty = AddDropdown(node, "sim_difficulty", {kSimulatorFieldX, y}, kSimulatorFieldWidth);
    // Unknown comes first and stands for any difficulty; the others follow by value, so value v
    // lands at option v + 1, as DifficultyOf expects.
    std::vector<std::string> options{std::string(GameData::NameOf(LevelDifficulty::Unknown))};
    for (int value = 0; value < kDifficultyCount; ++value)
        options.emplace_back(GameData::NameOf(static_cast<LevelDifficulty>(value)));
    difficulty.SetOptions(std::move(options));
    y -= kSimulatorRowPitch;

    // Both switches share one row, so y moves on only after the second.
    AddLabel(node, Wording::Verbatim("Seed per band"), {-330, y}, {220, 80}, styles::Body(32));
    Toggle& findSeeds = AddSwitch(node, "sim_find_seeds", {-140, y});
    AddLabel(node, Wording::Verbatim("Go on"), {130, y}, {200, 80}, styles::Body(32));
    Toggle& autoComplete = AddSwitch(node, "sim_go_on", {320, y});
    y -= kSimulatorRowPitch;

    Label& progress = AddLabel(node, {}, {0, y}, {860, 60}, styles::Caption(34));
    // The progress line is lower than a field row, so a step of 83.2 is enough before the buttons.
    y -= kSimulatorRowPitch * 0.8f;
    // Views is filled by position. The first seven are all text inputs, so swapping two of them
    // would still compile and feed the wrong number to the simulator.
    auto& view = node.Add<UIView_DebugSimulator>(UIView_DebugSimulator::Views{count, seed, depth, stopIndex, startIndex,
                                                                              bucket, ids, difficulty, findSeeds,
                                                                              autoComplete, progress},
                                                 simulator);

    constexpr std::array<std::tuple<const char*, const char*, void (UIView_DebugSimulator::*)()>, 7> kButtons{{
        {"sim_measure", "Measure", &UIView_DebugSimulator::MeasureClicked},
        {"sim_find", "Find seeds", &UIView_DebugSimulator::FindSeedsClicked},
        {"sim_all", "All seeds", &UIView_DebugSimulator::GenerateAllSeedsClicked},
        {"sim_unsolvable", "No hint", &UIView_DebugSimulator::FindUnsolvableClicked},
        {"sim_moves", "Moves", &UIView_DebugSimulator::PrintMovesClicked},
        {"sim_percent", "Percent", &UIView_DebugSimulator::PrintPercentClicked},
        {"sim_stop", "Stop", &UIView_DebugSimulator::StopClicked},
    }};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const auto& [control, caption, member] = kButtons[i];
        // Lays the buttons out three to a row. The remainder gives the column, at -295, 0 or 295,
        // and the whole-number division gives the row: button 5 sits at 295 in the second row, and
        // button 6, Stop, at -295 in the third.
        const Vec2 at{(static_cast<float>(i % 3) - 1) * 295, y - static_cast<float>(i / 3) * kSimulatorRowPitch};
        AddPillButton(
            node, control, at,
            {.text = Wording::Verbatim(caption),
             .color = member == &UIView_DebugSimulator::StopClicked ? ButtonColor::Vermilion : ButtonColor::Jade,
             .size = kSimulatorButtonSize})
            .OnClick.Subscribe(&view, member);
    }
    return view;
}

} // namespace zolvane
