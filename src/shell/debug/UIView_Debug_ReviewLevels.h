#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

#include <string>

namespace zolvane {

class BoardManager;
class Dropdown;
class LevelsReader;
class PointerTarget;
class TextInput;

/// Puts any level line in play, with a chosen seed, tile scheme and difficulty, and steps through the level ids. The
/// level designer's simulator walks the library with it.
///
/// What a field holds that is no number counts as -1: the line's own seed, and the difficulty's own scheme.
class UIView_Debug_ReviewLevels final : public UIBehaviour_Component {
public:
    struct Views {
        TextInput& levelIdView;
        TextInput& seedView;
        TextInput& tilesSchemeView;
        /// An option's index is the difficulty's value.
        Dropdown& difficultyView;
        PointerTarget& nextLevelButton;
        PointerTarget& previousLevelButton;
    };

    struct References {
        BoardManager& boardManager;
        const LevelsReader& levelsReader;
        IntVariable& debugSeedVariable;
        IntVariable& debugDifficultyVariable;
        IntVariable& selectedTileIdVariable;
    };

    UIView_Debug_ReviewLevels(Node& node, const Views& views, const References& references);

    void LoadLevel(const std::string& id);
    void LoadLevelWithSeed();
    void OnDifficultyChanged(int value);
    void OnNextLevelClicked() { StepLevel(true); }
    void OnPreviousLevelClicked() { StepLevel(false); }
    void TryLoadLevel(const std::string& id);

private:
    void StepLevel(bool next);
    /// An empty id field takes the board's id.
    void FillEmptyId();

    Views _views;
    References _references;
};

/// The fields in a row above the previous and next buttons.
UIView_Debug_ReviewLevels& AddDebugReviewLevels(Node& parent, const UIView_Debug_ReviewLevels::References& references);

} // namespace zolvane
