#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zolvane {

class CanvasGroup;
class GroveSortingOrder;
class SpriteRenderer;

/// The moment a building is finished: the garden darkens round it, gold runs up it, and petals burst out.
class HarmonyBuildingUnlock final : public Component {
public:
    struct Parts {
        /// Puts the building above the dark screen.
        GroveSortingOrder& lift;
        /// A golden likeness, drawn over the building.
        SpriteRenderer& fillPhase;
        CanvasGroup& VFX;
        CanvasGroup& VFX_DarkScreen;
        /// It leaves the garden bright.
        bool isSpecial = false;
    };

    HarmonyBuildingUnlock(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

    void SetFillSprite(const Sprite& sprite);

    /// The whole animation, which calls the three hooks in turn.
    void Play();

    void ActivateDark();
    void PlayVFX();
    void DeactivateVFX();

private:
    Parts _parts;
    Tween _animation;
};

} // namespace zolvane
