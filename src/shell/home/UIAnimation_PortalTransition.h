#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioData.h"

#include <vector>

namespace zolvane {

class CanvasGroup;
class Image;
class UIBehaviour;

/// The way from the home screen into a level: a light blooms, and a turning flower opens from it onto a snapshot of
/// the game screen.
class UIAnimation_PortalTransition final : public Component {
public:
    static constexpr float LightSize = 512;
    static constexpr float MaskEndRotation = 540;
    static constexpr Seconds TransitionDuration = 750ms;

    struct Parts {
        UIBehaviour& mainCanvasBehaviour;
        UIBehaviour& gameCanvasBehaviour;
        /// Fills the window, and shows only through `mainSceneMask`.
        Image& mainSceneView;
        Node& light;
        Node& mainSceneMask;
        /// The rim round the mask.
        Node& maskEffect;
        /// A point on the rim, and how far out it must be carried for the rim to have left the window.
        const Node& maskEffectTopRightCorner;
        const Node& effectDistanceToOffscreen;
        /// No more of the first than of the second, whose scales they share.
        std::vector<Node*> lightFlowerParticles;
        std::vector<Node*> effectFlowerParticles;
        CanvasGroup& lightFlowerParticlesMaterial;
    };

    UIAnimation_PortalTransition(Node& node, Parts parts);

    Task<> PlayTransitionAnimation();
    /// For when the game screen has then been opened: it takes its snapshot's place without its usual fade.
    void HandOver();

private:
    /// The home screen has closed, perhaps halfway through.
    void OnDisable() override { SwitchOff(); }

    float FullScale() const;
    void TakeSnapshot();
    void BloomLight();
    void FadeLight();
    void OpenMask();
    void SwitchOff();

    Parts _parts;
    AudioData _portalAudioData{"portal"};
    std::vector<Vec3> _flowerScales;
};

/// On the home screen, over everything else on it.
UIAnimation_PortalTransition& BuildPortal(UIBehaviour& homeScreen, UIBehaviour& gameScreen);

} // namespace zolvane
