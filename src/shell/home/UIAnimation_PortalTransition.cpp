/*
 * Leads from the home screen to the game screen with a light, followed by a growing mask over a
 * picture of the game screen. `PlayTransitionAnimation` runs the stages in turn: capture, bloom,
 * fade, opening and switching off. `HandOver` swaps the real screens, provided that the game
 * screen is open. `BuildPortal` creates the nodes and passes them on as `Parts`, which the stages
 * share and `SwitchOff` resets.
 */
#include "shell/home/UIAnimation_PortalTransition.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/look/Layers.h"
#include "framework/look/Pictures.h"
#include "framework/ui/UIBehaviour.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/ui/UISystem.h"
#include "shell/home/landscape/Landscape.h"

namespace zolvane {
namespace {

/// Lets the play button rise first.
constexpr Seconds kPortalLeadIn = 100ms;
constexpr Seconds kLightShrink = 250ms;
// Longer than the light's shrinking, so the flowers are still fading during the first 250 ms of
// the mask's opening.
constexpr Seconds kLightFlowersFade = 500ms;

/// Eight of them, in the notches between the portal's petals.
std::vector<Node*> AddPortalFlowers(Node& parent, float side) {
    constexpr int kCount = 8;
    constexpr float kRadius = 200;
    std::vector<Node*> flowers;
    for (int index = 0; index < kCount; ++index) {
        // The spokes stand 45 degrees apart, from 22.5 and 67.5 up to 337.5. A flower sits 200
        // along its spoke's own x axis, so turning the spoke is what places it on the circle.
        Node& spoke = parent.AddChild("Spoke").SetLocalEuler({0, 0, (index + 0.5f) * 360 / kCount});
        const Sprite sprite = HomeSprite(index % 2 == 0 ? "portal_flower_pale" : "portal_flower_rose");
        flowers.push_back(&AddIcon(spoke, sprite, {kRadius, 0}, side).GetNode());
    }
    return flowers;
}

} // namespace

UIAnimation_PortalTransition::UIAnimation_PortalTransition(Node& node, Parts parts)
    : Component(node), _parts(std::move(parts)) {
    // Taken before the tweens below set the flowers' scales to zero. Both lists of flowers use
    // these by index.
    for (const Node* flower : _parts.effectFlowerParticles)
        _flowerScales.push_back(flower->LocalScale());
    SwitchOff();
}

// The waits match the tweens started before them, apart from the flowers' longer fade: 100 + 750 +
// 250 + 750 = 1850 ms in all.
Task<> UIAnimation_PortalTransition::PlayTransitionAnimation() {
    co_await Delay(kPortalLeadIn);
    TakeSnapshot();
    BloomLight();
    _portalAudioData.Play();
    co_await Delay(TransitionDuration);
    FadeLight();
    co_await Delay(kLightShrink);
    OpenMask();
    co_await Delay(TransitionDuration);
    SwitchOff();
}

void UIAnimation_PortalTransition::HandOver() {
    // Without an open game screen there is nothing to swap to, and the home screen stays.
    if (!_parts.gameCanvasBehaviour.IsOpen())
        return;
    _parts.mainCanvasBehaviour.InstantHide();
    _parts.gameCanvasBehaviour.InstantShow();
}

// Both coordinates of the corner must be non-zero, as they are divided by. With the corner at
// (115, 115) and the window's at (540, 960) from the rim, the axes give about 3.7 and 7.3; the
// larger is taken, so the longer side decides.
float UIAnimation_PortalTransition::FullScale() const {
    const Vec2 corner = _parts.maskEffectTopRightCorner.LocalPosition();
    const Vec2 offscreen = _parts.effectDistanceToOffscreen.LocalPosition() - _parts.maskEffect.LocalPosition();
    const Vec2 scale = (offscreen - corner) / corner;
    return std::max(scale.x, scale.y);
}

// The home screen is hidden to keep it out of the picture, and comes back before the method
// returns. Nothing in here awaits, so the two swaps belong to a single step of the coroutine.
void UIAnimation_PortalTransition::TakeSnapshot() {
    UIBehaviour& game = _parts.gameCanvasBehaviour;
    _parts.mainCanvasBehaviour.InstantHide();
    game.InstantShow();
    std::vector<UIBehaviour_Component*> gameStateComponents;
    game.GetNode().FindAllBelow(gameStateComponents);
    // That brings each view up to date.
    for (UIBehaviour_Component* view : gameStateComponents)
        kInterfaceLog.Guard([view] {
            // Activated for the refresh alone, and deactivated straight away so that the view is
            // not left running behind the home screen.
            view->Activated();
            view->Deactivated();
        });
    _parts.mainSceneView.sprite = Renderer::Current().Capture(GetNode().GetScene());
    game.InstantHide();
    _parts.mainCanvasBehaviour.InstantShow();
}

void UIAnimation_PortalTransition::BloomLight() {
    // `FadeLight` shrinks the size and not the scale, so the size has to be restored here or a
    // second transition would show no light.
    _parts.light.SetActive(true).SetSize(Vec2(LightSize)).SetLocalScale(0);
    Tween::Scale(_parts.light, 1, TransitionDuration).SetEase(Ease::OutBack);
    // `SwitchOff` leaves this at 0.
    _parts.lightFlowerParticlesMaterial.alpha = 1;
    for (std::size_t i = 0; i < _parts.lightFlowerParticles.size(); ++i)
        Tween::Scale(_parts.lightFlowerParticles[i]->SetLocalScale(0), _flowerScales.at(i), TransitionDuration)
            .SetEase(Ease::OutBack);
}

void UIAnimation_PortalTransition::FadeLight() {
    Tween::Size(_parts.light, Vec2(0), kLightShrink).SetEase(Ease::InBack);
    Tween::Fade(_parts.lightFlowerParticlesMaterial, 0, kLightFlowersFade);
}

void UIAnimation_PortalTransition::OpenMask() {
    const float scale = FullScale();
    _parts.light.SetActive(false);
    _parts.mainSceneView.GetNode().SetActive(true);
    // The mask and its rim get the same scale and turn, which keeps the rim on the edge of the
    // opening. Both are reset first, because an earlier run leaves them enlarged and turned. The
    // 540 degrees make one and a half turns, clockwise.
    for (Node* node : {&_parts.mainSceneMask, &_parts.maskEffect}) {
        node->SetActive(true).SetLocalScale(0).SetLocalEuler(Vec3(0));
        Tween::Scale(*node, scale, TransitionDuration).SetEase(Ease::InCirc);
        Tween::RotateBy(*node, {0, 0, -MaskEndRotation}, TransitionDuration).SetEase(Ease::InCirc);
    }
    // These flowers hang below the rim, so their own growth is multiplied by the rim's.
    for (std::size_t i = 0; i < _flowerScales.size(); ++i)
        Tween::Scale(_parts.effectFlowerParticles[i]->SetLocalScale(0), scale * _flowerScales[i], TransitionDuration)
            .SetEase(Ease::InCirc);
}

// Runs at construction, at the end of the transition and when the component is disabled, so it
// must work from whatever stage has been reached.
void UIAnimation_PortalTransition::SwitchOff() {
    for (Node* node : {&_parts.mainSceneView.GetNode(), &_parts.light, &_parts.mainSceneMask, &_parts.maskEffect})
        node->SetActive(false);
    // The wreath is not among the nodes switched off above; its flowers are hidden by their alpha
    // instead.
    _parts.lightFlowerParticlesMaterial.alpha = 0;
    // It is as large as the window.
    _parts.mainSceneView.sprite = {};
}

UIAnimation_PortalTransition& BuildPortal(UIBehaviour& homeScreen, UIBehaviour& gameScreen) {
    Node& root = homeScreen.GetNode().AddChild("Portal").Stretch();
    root.Add<Canvas>(Sorting{layers::kOverlays});

    const Sprite shape = HomeSprite("portal_mask");
    // The mask is a sibling of the snapshot, not its parent, so it can grow and turn while the
    // picture stays still.
    Node& mask = root.AddChild("Mask", {}, shape.size);
    Node& snapshot = root.AddChild("Snapshot").Stretch();
    snapshot.Add<SpriteMask>(shape, &mask);
    Node& rim = AddPicture(root, HomeSprite("portal_ring")).GetNode();
    Node& light = AddPicture(root, HomeSprite("portal_light")).GetNode();
    Node& wreath = root.AddChild("Wreath");

    // The corner and the small flowers are children of the rim and move with it. "Offscreen" is
    // anchored to the top right of the stretched root, so `FullScale` follows the window's size.
    // Both flower lists hold eight, as the shared scales require.
    return root.Add<UIAnimation_PortalTransition>(UIAnimation_PortalTransition::Parts{
        .mainCanvasBehaviour = homeScreen,
        .gameCanvasBehaviour = gameScreen,
        .mainSceneView = snapshot.Add<Image>(),
        .light = light,
        .mainSceneMask = mask,
        .maskEffect = rim,
        .maskEffectTopRightCorner = rim.AddChild("Corner", {115, 115}),
        .effectDistanceToOffscreen = root.AddChild("Offscreen", {}, {}, Anchors::TopRight()),
        .lightFlowerParticles = AddPortalFlowers(wreath, 110),
        .effectFlowerParticles = AddPortalFlowers(rim, 36),
        .lightFlowerParticlesMaterial = wreath.Add<CanvasGroup>(),
    });
}

} // namespace zolvane
