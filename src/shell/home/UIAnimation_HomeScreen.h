#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "shell/home/landscape/Landscape.h"

namespace zolvane {

class InputsHandler;

/// What happens each time the home screen opens: its parts pop in while input is blocked, and then the wind gets up.
///
/// It must come after those parts in the tree, so that each has shown or hidden itself by the time it starts.
class UIAnimation_HomeScreen final : public UIBehaviour_Component {
public:
    static constexpr Seconds DelayBetweenWinds = 12s;

    UIAnimation_HomeScreen(Node& node, Landscape landscape, Node& topBarView, InputsHandler& inputsHandler);

    /// It pops in after those added before it.
    void AddAnimatableView(Node& view) { _animatableViews.push_back(&view); }

    void Activated() override;
    void Deactivated() override;

private:
    Task<> PlayIntro();
    void SlideTopBarIn();
    /// Returns the turn after the last view's.
    Seconds PopViewsIn();
    Task<> RaiseWind();
    Task<> BlowGust();
    void Sway(Node& flower);

    Landscape _landscape;
    Node& _topBarView;
    std::vector<Node*> _animatableViews;
    InputsHandler& _inputsHandler;

    float _flowerDefaultEmission;
    Vec2 _cachedTopBarPosition;
    float _cachedWaterfallSize;
};

} // namespace zolvane
