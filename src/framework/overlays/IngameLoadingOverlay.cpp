/*
 * Shows a dimmed overlay with a ring of petals and a message, and hides it again, each on its own
 * event. Show wakes the node, plays the ring, lifts the objects to highlight and fades the canvas
 * group in. Hide pauses the ring, puts the node to sleep and returns the lifted objects. The
 * builder makes the tree first, since the component takes references to the ring and the label.
 */
#include "framework/overlays/IngameLoadingOverlay.h"

#include "engine/scene/CanvasGroup.h"
#include "framework/look/Label.h"
#include "framework/look/Layers.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "framework/ui/UIAnimation_CirclesLoading.h"

namespace zolvane {
namespace {

constexpr Seconds kFadeDuration = 200ms;

CirclesLoadingAnimation& AddPetalRing(Node& parent, Vec2 position) {
    constexpr int kPetals = 10;
    Node& ring = parent.AddChild("Petals", position);
    std::vector<Graphic*> petals;
    for (int index = 0; index < kPetals; ++index) {
        // Each petal sits 84 up its own spoke, so turning the spoke carries it round the ring. Ten
        // petals stand 36 degrees apart: index 3 is at -108.
        Node& spoke = ring.AddChild("Spoke").SetLocalEuler({0, 0, -360.0f * index / kPetals});
        // Collected in the order of their angles, which is the order the animation receives them
        // in.
        petals.push_back(&AddPicture(spoke, CommonSprite("fx_petal"), {0, 84}, {50, 60}));
    }
    return ring.Add<UIAnimation_CirclesLoading>(petals, 1.2s);
}

} // namespace

IngameLoadingOverlay::IngameLoadingOverlay(Node& node, ShowIngameLoadingEvent& onShowIngameLoading,
                                           SimpleEvent& onHideIngameLoading,
                                           CirclesLoadingAnimation& circlesLoadingAnimation, Label& messageText)
    : Component(node), _circlesLoadingAnimation(circlesLoadingAnimation), _messageText(messageText),
      _canvasGroup(node.Add<CanvasGroup>(0)) {
    // The canvas group was created at 0, so the first Show fades in from clear. Both subscriptions
    // are made here because the node is asleep when it is built and the show event is what wakes
    // it.
    onShowIngameLoading.Subscribe(this, &IngameLoadingOverlay::Show);
    onHideIngameLoading.Subscribe(this, &IngameLoadingOverlay::Hide);
}

void IngameLoadingOverlay::Show(const IngameLoadingData& data) {
    GetNode().SetActive(true);
    _circlesLoadingAnimation.Play();
    if (data.message)
        _messageText.Say(Wording::Verbatim(*data.message));
    // Uses the layer of the overlay's own canvas, with 1 as the second sorting value. The last
    // argument is false, so no raycaster is requested for the lifted objects.
    _highlightedObjects.Lift(data.objectsToHighlight, {layers::kLoading, 1}, false);
    FadeTo(1);
}

void IngameLoadingOverlay::Hide() {
    _circlesLoadingAnimation.Pause();
    GetNode().SetActive(false);
    _highlightedObjects.PutBack();
    FadeTo(0);
}

void IngameLoadingOverlay::FadeTo(float alpha) {
    // Stops the previous fade, so that two tweens never pull the same alpha towards different
    // ends.
    _tween.Kill();
    _tween = Tween::Fade(_canvasGroup, alpha, kFadeDuration);
}

void BuildIngameLoadingOverlay(Node& canvas, ShowIngameLoadingEvent& show, SimpleEvent& hide) {
    Node& root = canvas.AddChild("IngameLoading").Stretch().SetActive(false);
    root.Add<Canvas>(Sorting{layers::kLoading});
    AddDimmer(root);
    Node& panel = AddPanel(root, PanelLook::Jade, {}, {560, 480});
    CirclesLoadingAnimation& petals = AddPetalRing(panel, {0, 60});
    // The message starts as a localized key, while one that comes with the event is shown
    // verbatim.
    Label& message = AddLabel(panel, "please_wait", {0, -140}, {480, 120}, styles::Light());
    root.Add<IngameLoadingOverlay>(show, hide, petals, message);
}

} // namespace zolvane
