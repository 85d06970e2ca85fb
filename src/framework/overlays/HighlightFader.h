#pragma once

#include "engine/tween/Tween.h"
#include "framework/events/Events.h"
#include "framework/events/HighlightObjectEvent.h"
#include "framework/overlays/LiftedNodes.h"

namespace zolvane {

class Image;
class PointerTarget;

/// Dims everything but a few objects, which it lifts in front of itself. While a tap on it is waited for, it is the
/// control "next".
class HighlightFader final : public Component {
public:
    HighlightFader(Node& node, HighlightObjectEvent& onHighlight, SimpleEvent& onDeactivateHighlight, Image& shade,
                   PointerTarget& catcher);

private:
    void Show(const HighlightData& data);
    void Hide();
    void OnTapped();

    Image& _shade;
    PointerTarget& _catcher;
    Tween _tween;
    LiftedNodes _highlightedObjects;
    std::function<void()> _onFaderClicked;
};

void BuildHighlightFader(Node& canvas, HighlightObjectEvent& highlight, SimpleEvent& deactivateHighlight);

} // namespace zolvane
