#pragma once

#include "engine/render/SpriteGraphic.h"
#include "engine/render/SpriteMask.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// An area's water. Its own picture is the mask that keeps what moves on it off the banks.
class UIView_HarmonyGroveBackgroundArea final : public UIBehaviour_Component {
public:
    UIView_HarmonyGroveBackgroundArea(Node& node, const SpriteGraphic& spriteRenderer, SpriteMask& mask)
        : UIBehaviour_Component(node), _spriteRenderer(spriteRenderer), _mask(mask) {}

    void Activated() override {
        UIBehaviour_Component::Activated();
        Initialize();
    }

    void Initialize() { _mask.sprite = _spriteRenderer.sprite; }

private:
    const SpriteGraphic& _spriteRenderer;
    SpriteMask& _mask;
};

} // namespace zolvane
