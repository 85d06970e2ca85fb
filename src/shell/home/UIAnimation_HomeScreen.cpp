/*
 * Runs two coroutines side by side when the home screen opens. `PlayIntro` holds input while the
 * top bar slides in and the registered views pop up in turn, then brings on the butterfly.
 * `RaiseWind` starts the petals and the wind, and repeats a gust that sways the flowers one after
 * another. Closing ends the activities and restores the glow's scale, so the next opening starts
 * afresh.
 */
#include "shell/home/UIAnimation_HomeScreen.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "gameplay/input/InputsHandler.h"
#include "shell/helpers/UI_AdjustToBackgroundSize.h"
#include "shell/home/landscape/UIView_Butterfly.h"

namespace zolvane {
namespace {

constexpr float kGlowSwollenScale = 1.3f;
constexpr Seconds kGlowSwell = 2s;

constexpr Vec2 kTopBarOffstage{0, 300};
constexpr Seconds kTopBarDelay = 100ms;
constexpr Seconds kTopBarSlide = 300ms;

constexpr Seconds kFirstPopDelay = 200ms;
constexpr Seconds kPopStagger = 75ms;
constexpr Seconds kViewPop = 200ms;

constexpr Seconds kTimeBeforeFirstWind = 500ms;
constexpr Seconds kTimeUntilFirstFlowerMovement = 750ms;
constexpr Seconds kTimeBeforeDecreasingFlowers = 3000ms;
constexpr Seconds kTimeBetweenFlowers = 250ms;
constexpr Seconds kTimeBetweenLeftAndRightFlowers = 500ms;
/// Petals a second, once the opening flurry is over.
constexpr float kFlowerSlowEmission = 0.9f;

/// Negative, since the wind blows from the left and so bends the flowers clockwise.
constexpr float kWindStrength = -0.45f;
constexpr float kSwayAngle = 25;
constexpr Seconds kSwayBend = 500ms;
// Scaled by the wind like the first bend: 25 becomes -11.25 degrees, and these become 6.75, -2.25,
// 0.45 and 0, which brings the flower upright again.
constexpr float kSwayRebounds[]{-15, 5, -1, 0};
constexpr Seconds kSwayRebound = 700ms;

// Older tweens are killed so that they do not compete for the scale. The view shrinks to zero at
// once and stays unseen until its delay is over.
void PopViewIn(Node& view, float scale, Seconds delay) {
    Tween::KillAll(view);
    Tween::Scale(view.SetLocalScale(0), scale, kViewPop).SetEase(Ease::OutBack).SetDelay(delay);
}

} // namespace

// The emission rate, bar position and glow scale are read here, before an animation has changed
// them, as the values to return to. They come from `_landscape`, the member, because the parameter
// has been moved from by then.
UIAnimation_HomeScreen::UIAnimation_HomeScreen(Node& node, Landscape landscape, Node& topBarView,
                                               InputsHandler& inputsHandler)
    : UIBehaviour_Component(node), _landscape(std::move(landscape)), _topBarView(topBarView),
      _inputsHandler(inputsHandler), _flowerDefaultEmission(_landscape.flowers.GetEffect().rate),
      _cachedTopBarPosition(topBarView.AnchoredPosition()),
      _cachedWaterfallSize(_landscape.waterfallGlow.LocalScale().x) {}

void UIAnimation_HomeScreen::Activated() {
    // Keeps a repeated activation from replaying the intro and adding a second series of gusts.
    if (IsActive())
        return;
    UIBehaviour_Component::Activated();
    _landscape.particlesView.SetActive(true);
    PlayIntro();
    RaiseWind();
}

void UIAnimation_HomeScreen::Deactivated() {
    UIBehaviour_Component::Deactivated();
    EndActivities();
    _landscape.particlesView.SetActive(false);
    _landscape.butterflyView.Deactivated();
    // The glow loops forever, so it has to be killed before its scale is put back.
    Tween::KillAll(_landscape.waterfallGlow);
    _landscape.waterfallGlow.SetLocalScale(_cachedWaterfallSize);
}

Task<> UIAnimation_HomeScreen::PlayIntro() {
    // A local of the coroutine, so the hold lasts through the wait below.
    const auto hold = _inputsHandler.Hold("splash_to_home_animation");
    Tween::Scale(_landscape.waterfallGlow, kGlowSwollenScale, kGlowSwell)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::BackAndForth);
    SlideTopBarIn();
    Node& butterfly = _landscape.butterflyView.Butterfly().SetLocalScale(0);

    co_await Delay(PopViewsIn());
    PopViewIn(butterfly, UIView_Butterfly::kScale, 0s);
    _landscape.butterflyView.Activated();
}

void UIAnimation_HomeScreen::SlideTopBarIn() {
    Tween::KillAll(_topBarView);
    Tween::AnchoredMove(_topBarView.SetAnchoredPosition(kTopBarOffstage), _cachedTopBarPosition, kTopBarSlide)
        .SetEase(Ease::OutBack)
        .SetDelay(kTopBarDelay);
}

// Four visible views start at 200, 275, 350 and 425 ms, and 500 is returned. The butterfly then
// pops while the last view is still finishing its 200 ms.
Seconds UIAnimation_HomeScreen::PopViewsIn() {
    Seconds delay = kFirstPopDelay;
    for (Node* view : _animatableViews) {
        // A hidden view takes no turn, so it leaves no gap in the rhythm.
        if (!view->IsActiveInHierarchy())
            continue;
        // Such a view has a scale of its own to reach, instead of 1.
        const auto* adjusted = view->Find<UI_AdjustToBackgroundSize>();
        PopViewIn(*view, adjusted ? adjusted->Scale : 1, delay);
        delay += kPopStagger;
    }
    return delay;
}

Task<> UIAnimation_HomeScreen::RaiseWind() {
    _landscape.flowers.SetRate(_flowerDefaultEmission);
    _landscape.flowers.Play();
    co_await Delay(kTimeBeforeFirstWind);
    _landscape.wind.Play();
    co_await Delay(kTimeUntilFirstFlowerMovement);
    BlowGust();
    CallPeriodically(*this, DelayBetweenWinds, [this] { BlowGust(); });
    // Counted from the wind's start, of which 750 ms have already passed. The petals thin out 500
    // + 750 + 2250 = 3500 ms after opening.
    co_await Delay(kTimeBeforeDecreasingFlowers - kTimeUntilFirstFlowerMovement);
    _landscape.flowers.SetRate(kFlowerSlowEmission);
}

// A bed of four takes 4 × 250 + 500 = 1500 ms before the next bed begins. The sways overlap, as
// one lasts 500 + 4 × 700 = 3300 ms.
Task<> UIAnimation_HomeScreen::BlowGust() {
    for (const auto* bed : {&_landscape.leftFlowers, &_landscape.rightFlowers}) {
        for (Node* flower : *bed) {
            Sway(*flower);
            co_await Delay(kTimeBetweenFlowers);
        }
        co_await Delay(kTimeBetweenLeftAndRightFlowers);
    }
}

void UIAnimation_HomeScreen::Sway(Node& flower) {
    Tween::KillAll(flower);
    const Sequence sway(flower);
    sway.Append(Tween::RotateZ(flower, kSwayAngle * kWindStrength, kSwayBend).SetEase(Ease::OutSine));
    for (const float angle : kSwayRebounds)
        sway.Append(Tween::RotateZ(flower, angle * kWindStrength, kSwayRebound).SetEase(Ease::InOutSine));
}

} // namespace zolvane
