#pragma once

#include "engine/tween/Tween.h"
#include "framework/events/Events.h"
#include "framework/events/ShowIngameLoadingEvent.h"
#include "framework/overlays/LiftedNodes.h"

namespace zolvane {

class CirclesLoadingAnimation;
class Label;

/// Dims the game and swallows its taps while something outside it, such as a purchase, is waited for.
class IngameLoadingOverlay final : public Component {
public:
    IngameLoadingOverlay(Node& node, ShowIngameLoadingEvent& onShowIngameLoading, SimpleEvent& onHideIngameLoading,
                         CirclesLoadingAnimation& circlesLoadingAnimation, Label& messageText);

private:
    void Show(const IngameLoadingData& data);
    void Hide();
    void FadeTo(float alpha);

    CirclesLoadingAnimation& _circlesLoadingAnimation;
    Label& _messageText;
    CanvasGroup& _canvasGroup;
    Tween _tween;
    LiftedNodes _highlightedObjects;
};

void BuildIngameLoadingOverlay(Node& canvas, ShowIngameLoadingEvent& show, SimpleEvent& hide);

} // namespace zolvane
