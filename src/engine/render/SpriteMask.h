#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Inherited.h"
#include "engine/scene/Node.h"

namespace zolvane {

/// Shows what is on and below its node only where a sprite is, with the sprite's soft edge. The sprite itself is not
/// drawn. Of several sprite masks only the innermost counts.
class SpriteMask final : public Component {
public:
    /// The sprite fills the rectangle of `shape` and turns with it. That is this node unless another is given, which
    /// must live as long.
    SpriteMask(Node& node, Sprite sprite, const Node* shape = nullptr);

    void Affect(Inherited& inherited) const override;

    const Node& Shape() const { return _shape; }
    MaskState State(const Mat4& shapeToPixels) const;

    Sprite sprite;
    /// Cuts a hole instead.
    bool inverted = false;

private:
    const Node& _shape;
};

} // namespace zolvane
