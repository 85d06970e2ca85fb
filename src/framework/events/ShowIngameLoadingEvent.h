#pragma once

#include "engine/core/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace zolvane {

class Node;

struct IngameLoadingData {
    std::optional<std::string> message;
    /// Lifted above the overlay while it shows.
    std::vector<Node*> objectsToHighlight;
};

using ShowIngameLoadingEvent = Signal<const IngameLoadingData&>;

} // namespace zolvane
