#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace zolvane {

/// Lawn below the horizon and mountains above it, repeated as far as the camera sees, so that no window is too wide.
class GroveBackdrop final : public Component {
public:
    /// No lawn is drawn within `covered`, which others fill.
    GroveBackdrop(Node& node, Sprite lawn, Sprite horizon, std::vector<Rect> covered);

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

private:
    void Repeat(DrawQueue& queue, const Inherited& inherited, const Sprite& sprite, const Rect& over) const;

    Sprite _lawn;
    Sprite _horizon;
    std::vector<Rect> _covered;
};

} // namespace zolvane
