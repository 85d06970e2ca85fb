/*
 * Fades a shade in over the scene, lifts chosen objects in front of it, and undoes both on the
 * second event. Show and Hide share one tween, and each kills the last before starting its own.
 * The catcher passes taps on the shade to the callback of the latest Show.
 */
#include "framework/overlays/HighlightFader.h"

#include "engine/ui/HitArea.h"
#include "framework/look/Layers.h"
#include "framework/look/Pictures.h"
#include "framework/ui/BackKey.h"

namespace zolvane {
namespace {

constexpr Seconds kFaderDuration = 250ms;

} // namespace

HighlightFader::HighlightFader(Node& node, HighlightObjectEvent& onHighlight, SimpleEvent& onDeactivateHighlight,
                               Image& shade, PointerTarget& catcher)
    : Component(node), _shade(shade), _catcher(catcher) {
    onHighlight.Subscribe(this, &HighlightFader::Show);
    onDeactivateHighlight.Subscribe(this, &HighlightFader::Hide);
    _catcher.OnClick.Subscribe(this, &HighlightFader::OnTapped);
}

void HighlightFader::Show(const HighlightData& data) {
    // Without the override, objects lifted by an earlier Show stay lifted and the new ones join
    // them.
    if (data.overrideOldHighlight)
        _highlightedObjects.PutBack();
    _highlightedObjects.Lift(data.objectsToHighlight, {layers::kHighlighted}, data.addGraphicRaycaster);
    _onFaderClicked = data.onFaderClicked;
    _catcher.SetEnabled(data.addGraphicRaycasterFader);
    // The shade counts as the next control only when a tap on it leads somewhere.
    _catcher.SetName(_onFaderClicked ? kNextControl : "");

    GetNode().SetActive(true);
    // A Hide still fading would end by deactivating the node, and so would switch off the
    // highlight just shown.
    _tween.Kill();
    _tween = Tween::Fade(_shade, data.opacity.value_or(palette::kDimmer.a), kFaderDuration);
    if (data.instant)
        _tween.Complete();
}

void HighlightFader::Hide() {
    // Objects and taps are given back at once. The node itself stays active until the shade has
    // faded, or the fade would not be seen.
    _highlightedObjects.PutBack();
    _onFaderClicked = nullptr;
    _catcher.SetEnabled(false);
    _tween.Kill();
    _tween = Tween::Fade(_shade, 0, kFaderDuration).OnComplete([this] { GetNode().SetActive(false); });
}

void HighlightFader::OnTapped() {
    // A copy, since the usual callback hides the fader.
    if (const auto callback = _onFaderClicked)
        callback();
}

void BuildHighlightFader(Node& canvas, HighlightObjectEvent& highlight, SimpleEvent& deactivateHighlight) {
    // Asleep until the first Show. The fader subscribes in its constructor, not on being enabled,
    // so the event reaches it all the same.
    Node& root = canvas.AddChild("HighlightFader").Stretch().SetActive(false);
    root.Add<Canvas>(Sorting{layers::kFader});
    auto& shade = root.Add<Image>(Sprite(), palette::kDimmer.WithAlpha(0));
    root.Add<HighlightFader>(highlight, deactivateHighlight, shade, root.Add<HitArea>());
}

} // namespace zolvane
