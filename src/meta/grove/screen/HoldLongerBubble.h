#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zolvane {

class CanvasGroup;

/// Tells a player who taps the spend button that it wants holding.
class HoldLongerBubble final : public Component {
public:
    explicit HoldLongerBubble(Node& node);

    /// Returns whether this is the short tap that shows it. A player who has spent before is let off the first.
    bool OnShortTap(bool hasSpentBefore);
    void HideDescriptionView();
    void ResetDescriptionView();

private:
    void ShowDescriptionView();
    void StopTweens();

    CanvasGroup& _canvasGroup;
    int _buttonClicksCounter = 0;
    bool _isShown = false;
};

} // namespace zolvane
