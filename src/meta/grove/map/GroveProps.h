#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/grove/map/GroveMapData.h"

namespace zolvane {

/// Trees, stones and flowers, the nearer over the further. There are thousands, so they are not nodes, and only those
/// in view cost anything.
class GroveProps final : public Component {
public:
    GroveProps(Node& node, const std::vector<GroveMapData::Props>& props,
               const std::vector<GroveMapData::Wood>& woods = {});

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

private:
    struct Kind {
        Sprite sprite;
        float sway = 0;
    };

    struct Prop {
        std::size_t kind = 0;
        Vec2 foot;
        Rect bounds;
        bool mirrored = false;
        Color tint;
    };

    void Update(Seconds deltaTime) override;

    void Plant(const GroveMapData::Wood& wood);
    void Place(std::size_t kind, Vec2 foot, float scale, const Color& tint);

    std::vector<Kind> _kinds;
    /// From back to front.
    std::vector<Prop> _props;
    /// The tallest prop's height, which bounds how far outside the view a foot can be and still matter.
    float _reach = 0;
    float _windPhase = 0;
};

/// What the camera shows, in the node's own space.
Rect ViewWithin(const Node& node, const DrawQueue& queue, const Inherited& inherited);

} // namespace zolvane
