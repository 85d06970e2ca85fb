/*
 * Puts a chosen level on the board and keeps the fields in step with it. Every control ends in
 * `LoadLevel`, which reads seed, scheme and difficulty from the fields, looks the level up, writes
 * the values it found back to the fields and the shared variables, and then starts the board. The
 * fields are thus both input and output: what one load writes is what the next one asks for,
 * unless a caller first resets the seed to -1.
 */
#include "shell/debug/UIView_Debug_ReviewLevels.h"

#include "board/levels/LevelsReader.h"
#include "board/tiles/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextInput.h"
#include "framework/look/Buttons.h"
#include "framework/look/Fields.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"

namespace zolvane {

namespace {

/// The line's own seed, or the difficulty's own scheme.
constexpr int kOwnValue = -1;
constexpr Logger kReviewLog{"Debug"};

constexpr float kFieldsY = 60;
constexpr float kCaptionsY = 130;
constexpr float kButtonsY = -80;
constexpr Vec2 kReviewCaptionSize{220, 50};
constexpr Vec2 kStepButtonSize{420, 88};

int NumberIn(const TextInput& field) {
    return LevelLine::ParseInt(field.GetText()).value_or(kOwnValue);
}

} // namespace

UIView_Debug_ReviewLevels::UIView_Debug_ReviewLevels(Node& node, const Views& views, const References& references)
    : UIBehaviour_Component(node), _views(views), _references(references) {
    _views.nextLevelButton.OnClick.Subscribe(this, &UIView_Debug_ReviewLevels::OnNextLevelClicked);
    _views.previousLevelButton.OnClick.Subscribe(this, &UIView_Debug_ReviewLevels::OnPreviousLevelClicked);
    _views.levelIdView.OnSubmit.Subscribe(this, &UIView_Debug_ReviewLevels::LoadLevel);
    _views.seedView.OnSubmit.Subscribe(this, &UIView_Debug_ReviewLevels::LoadLevelWithSeed);
    _views.difficultyView.OnValueChanged.Subscribe(this, &UIView_Debug_ReviewLevels::OnDifficultyChanged);
}

void UIView_Debug_ReviewLevels::LoadLevel(const std::string& id) {
    if (id.empty())
        return;
    // The fields are read before the lookup because the same fields are overwritten further down.
    const int seed = NumberIn(_views.seedView);
    const int scheme = NumberIn(_views.tilesSchemeView);
    const auto difficulty = static_cast<LevelDifficulty>(_views.difficultyView.Value());
    std::optional<LevelData> level = _references.levelsReader.GetLevelData(id, scheme, difficulty);
    // When no level is found, the fields, the variables and the board all stay as they were.
    if (!level)
        return;
    // Zero counts as a chosen seed: a 0 in the field replaces the line's seed, while -1 leaves it
    // alone.
    if (seed >= 0)
        level->Seed = seed;

    _references.debugSeedVariable.SetValue(level->Seed);
    _references.debugDifficultyVariable.SetValue(static_cast<int>(level->Difficulty));
    _views.seedView.SetText(std::to_string(level->Seed));
    _views.tilesSchemeView.SetText(std::to_string(level->TilesScheme));
    // The board still holds the old difficulty at this point, so a notification would get past the
    // check in `OnDifficultyChanged` and start a second load, with the seed reset, inside this
    // one.
    _views.difficultyView.SetValue(static_cast<int>(level->Difficulty), Notify::No);
    // The selection refers to a tile of the board about to be replaced, so it is cleared first.
    _references.selectedTileIdVariable.SetValue(BoardManager::kNoTile);
    // A level that the board refuses is logged and the exception ends here. Only `LevelError` is
    // caught; other exceptions reach the caller.
    try {
        _references.boardManager.InitializeBoard(*level, false);
    } catch (const LevelError& error) {
        kReviewLog.Error("Level {} cannot be played: {}", id, error.what());
    }
}

// Keeps the seed field as typed, unlike `TryLoadLevel`, which resets it.
void UIView_Debug_ReviewLevels::LoadLevelWithSeed() {
    FillEmptyId();
    LoadLevel(_views.levelIdView.GetText());
}

void UIView_Debug_ReviewLevels::OnDifficultyChanged(int value) {
    // The comparison is with the board in play, so picking the difficulty it already has does not
    // restart it.
    if (value == static_cast<int>(_references.boardManager.GetBoardData().Difficulty))
        return;
    FillEmptyId();
    // The field still shows the seed of the last load. Left there, it would be forced on the level
    // found for the new difficulty.
    _views.seedView.SetText(std::to_string(kOwnValue));
    LoadLevel(_views.levelIdView.GetText());
}

// Resets only the seed, so the scheme and difficulty in the fields still apply to the new level.
void UIView_Debug_ReviewLevels::TryLoadLevel(const std::string& id) {
    _views.levelIdView.SetText(id);
    _views.seedView.SetText(std::to_string(kOwnValue));
    LoadLevel(id);
}

void UIView_Debug_ReviewLevels::StepLevel(bool next) {
    // Stepping starts from the id in the field, so an empty field is given the board's id to step
    // from.
    FillEmptyId();
    TryLoadLevel(_references.levelsReader.GetLevelId(_views.levelIdView.GetText(), next));
}

void UIView_Debug_ReviewLevels::FillEmptyId() {
    if (_views.levelIdView.GetText().empty())
        _views.levelIdView.SetText(_references.boardManager.GetBoardData().Id);
}

UIView_Debug_ReviewLevels& AddDebugReviewLevels(Node& parent, const UIView_Debug_ReviewLevels::References& references) {
    const auto addField = [&](const char* control, float x, float width, const char* caption) -> TextInput& {
        AddLabel(parent, Wording::Verbatim(caption), {x, kCaptionsY}, kReviewCaptionSize, styles::Caption(32));
        return AddTextField(parent, control, {x, kFieldsY}, width);
    };
    TextInput& id = addField("review_id", -340, 260, "Level id");
    TextInput& seed = addField("review_seed", -90, 220, "Seed");
    TextInput& scheme = addField("review_scheme", 120, 180, "Scheme");
    AddLabel(parent, Wording::Verbatim("Difficulty"), {340, kCaptionsY}, kReviewCaptionSize, styles::Caption(32));
    Dropdown& difficulty = AddDropdown(parent, "review_difficulty", {340, kFieldsY}, 240);
    std::vector<std::string> options;
    // `LoadLevel` casts the chosen index straight to `LevelDifficulty`, so the options must start
    // at value 0 and follow the values without gaps.
    for (int value = 0; value < kDifficultyCount; ++value)
        options.emplace_back(GameData::NameOf(static_cast<LevelDifficulty>(value)));
    difficulty.SetOptions(std::move(options));

    const auto addStep = [&](const char* control, float x, const char* caption) -> PointerTarget& {
        return AddPillButton(parent, control, {x, kButtonsY},
                             {.text = Wording::Verbatim(caption), .size = kStepButtonSize});
    };
    PointerTarget& previous = addStep("review_previous", -230, "Previous level");
    PointerTarget& next = addStep("review_next", 230, "Next level");
    // `Views` takes next before previous, the reverse of the order in which they are built. Both
    // have the same type, so a swap would still compile.
    return parent.Add<UIView_Debug_ReviewLevels>(
        UIView_Debug_ReviewLevels::Views{id, seed, scheme, difficulty, next, previous}, references);
}

} // namespace zolvane
