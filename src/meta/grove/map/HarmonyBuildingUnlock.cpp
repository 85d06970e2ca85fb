/*
 * Plays the finishing show of a building as one timed sequence. Play darkens the garden and runs
 * the fill up the building at once, then leaves the burst, the leap and the return of the light to
 * the sequence. The lift and the effect nodes are switched on for the show and off again when it
 * completes.
 */
#include "meta/grove/map/HarmonyBuildingUnlock.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "meta/grove/map/GroveSortingOrder.h"

namespace zolvane {

namespace {
constexpr Seconds kDarkFade = 0.3s;
constexpr Seconds kFillTime = 0.55s;
constexpr Seconds kGlowFade = 0.5s;
constexpr Seconds kLightsUpAt = 1.65s;
constexpr Vec3 kLeap{0.05f, 0.1f, 0};
constexpr Seconds kLeapTime = 0.8s;
} // namespace

void HarmonyBuildingUnlock::SetFillSprite(const Sprite& sprite) {
    _parts.fillPhase.sprite = sprite;
}

void HarmonyBuildingUnlock::Play() {
    // Comes first, so that an earlier run cannot end later and switch off what ActivateDark is
    // about to switch on.
    _animation.Complete();
    ActivateDark();
    // The burst and the leap start at 0.55 s, when the fill is full. The light returns from 1.65 s
    // to 1.95 s, and then everything is put away.
    _animation = Sequence(*this)
                     .InsertCallback(kFillTime, [this] { PlayVFX(); })
                     .Insert(kFillTime, Tween::PunchScale(GetNode(), kLeap, kLeapTime, {.vibrato = 4}))
                     .Insert(kLightsUpAt, Tween::Fade(_parts.VFX_DarkScreen, 0, kDarkFade))
                     .Insert(kLightsUpAt, Tween::Fade(_parts.VFX, 0, kDarkFade))
                     .OnComplete([this] { DeactivateVFX(); });
}

void HarmonyBuildingUnlock::ActivateDark() {
    _parts.VFX_DarkScreen.GetNode().SetActive(!_parts.isSpecial);
    _parts.VFX_DarkScreen.alpha = 0;
    Tween::Fade(_parts.VFX_DarkScreen, 1, kDarkFade);
    _parts.lift.SetEnabled(true);

    SpriteRenderer& fill = _parts.fillPhase;
    // A tween left from an earlier run would fight the new ones over the same fields.
    Tween::KillAll(fill);
    fill.revealed = 0;
    fill.color.a = 1;
    Tween::Field(fill, fill.revealed, 1.0f, kFillTime).SetEase(Ease::Linear);
    Tween::Fade(fill, 0, kGlowFade).SetDelay(kFillTime);
}

void HarmonyBuildingUnlock::PlayVFX() {
    // The last run faded this to 0.
    _parts.VFX.alpha = 1;
    _parts.VFX.GetNode().SetActive(true);
}

void HarmonyBuildingUnlock::DeactivateVFX() {
    _parts.VFX.GetNode().SetActive(false);
    _parts.VFX_DarkScreen.GetNode().SetActive(false);
    _parts.lift.SetEnabled(false);
}

} // namespace zolvane
