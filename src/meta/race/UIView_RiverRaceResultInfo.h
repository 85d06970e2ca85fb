#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zolvane {

class Label;
class RiverRaceSystem;

/// A heading and a line that say how a race stands, or how it ended.
class UIView_RiverRaceResultInfo final : public Component {
public:
    UIView_RiverRaceResultInfo(Node& node, Label& title, Label& description)
        : Component(node), _title(title), _description(description) {}

    /// Whichever of the following fits the latest race; hidden while that is still on.
    void Reload(const RiverRaceSystem& system);
    void ShowWonState();
    void ShowLostState();
    void ShowTimedOutState();
    void Hide();

private:
    void Show(const char* titleKey, const char* descriptionKey);

    Label& _title;
    Label& _description;
};

/// For paper. It is 190 high.
UIView_RiverRaceResultInfo& AddRiverRaceResultInfo(Node& parent, Vec2 position, float width);

} // namespace zolvane
