#pragma once

#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class WingBeat;

/// A butterfly that flutters in, rests on a flower, flutters off and comes back.
class UIView_Butterfly final : public UIBehaviour_Component {
public:
    /// The butterfly is drawn in world units, and so shown at this scale.
    static constexpr float kScale = 120;

    /// The three points are the butterfly's siblings.
    struct Parts {
        Node& butterfly;
        WingBeat& animator;
        const Node& startPoint;
        const Node& targetPoint;
        const Node& finalPoint;
    };

    UIView_Butterfly(Node& node, const Parts& parts) : UIBehaviour_Component(node), _parts(parts) {}

    void Activated() override;
    void Deactivated() override;

    Node& Butterfly() const { return _parts.butterfly; }

private:
    void SetVisible(bool visible);
    Task<> Live();
    Task<> FlyToTarget();
    Task<> FlyAway();
    void TakeOff();

    Parts _parts;
    Tween _flight;
    bool _onStartPoint = true;
};

} // namespace zolvane
