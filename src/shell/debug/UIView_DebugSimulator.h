#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <optional>
#include <string>

namespace zolvane {

class Dropdown;
class GameResultSimulator;
class Text;
class TextInput;
class Toggle;

/// Starts and stops the level designer's runs on the board in play, and shows how far the running one has come. A
/// number field that holds no number starts nothing.
class UIView_DebugSimulator final : public UIBehaviour_Component {
public:
    static constexpr Vec2 kSize{900, 1350};

    struct Views {
        TextInput& countField;
        TextInput& seedField;
        TextInput& depthField;
        TextInput& stopIndexField;
        TextInput& startIndexField;
        TextInput& bucketField;
        /// Level ids, separated by commas. Empty for the whole library where that is allowed.
        TextInput& idsField;
        /// Its first option is `Unknown`, then the difficulties in their order.
        Dropdown& difficultyView;
        Toggle& findSeedsToggle;
        Toggle& autoCompleteToggle;
        Text& progressView;
    };

    UIView_DebugSimulator(Node& node, const Views& views, GameResultSimulator& simulator)
        : UIBehaviour_Component(node), _views(views), _simulator(simulator) {}

    void MeasureClicked();
    void FindSeedsClicked();
    void GenerateAllSeedsClicked();
    void FindUnsolvableClicked();
    void PrintMovesClicked();
    void PrintPercentClicked();
    void StopClicked();

protected:
    void Update(Seconds deltaTime) override;

private:
    /// Logs the field that holds no number.
    static std::optional<int> NumberIn(const TextInput& field, const char* name);

    Views _views;
    GameResultSimulator& _simulator;
};

UIView_DebugSimulator& AddDebugSimulator(Node& parent, Vec2 position, GameResultSimulator& simulator);

} // namespace zolvane
