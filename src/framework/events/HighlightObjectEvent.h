#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <optional>
#include <vector>

namespace zolvane {

class Node;

struct HighlightData {
    /// Lifted above the fader.
    std::vector<Node*> objectsToHighlight;
    std::function<void()> onFaderClicked;
    /// Whether the lifted objects take taps.
    bool addGraphicRaycaster = false;
    /// The fader's own when not given.
    std::optional<float> opacity;
    bool instant = false;
    /// Whether the fader swallows taps.
    bool addGraphicRaycasterFader = false;
    bool overrideOldHighlight = false;
};

using HighlightObjectEvent = Signal<const HighlightData&>;

} // namespace zolvane
