/*
 * Runs the usual power-up flow with a gust of wind before it and a delayed sound after it.
 */
#include "gameplay/powerups/buttons/UIButton_ShufflePowerUp.h"

#include "engine/core/Waits.h"
#include "gameplay/powerups/effects/PowerUpEffects.h"

namespace zolvane {

namespace {

/// When the tiles take off.
constexpr Seconds kShuffleSoundDelay = 400ms;

} // namespace

UIButton_ShufflePowerUp::UIButton_ShufflePowerUp(Node& node, GameButton& button, PowerUpShine& shine,
                                                 const References& references, Settings settings,
                                                 PowerUpEffects& windView)
    : UIButton_PowerUp(node, button, shine, references, std::move(settings)), _windView(windView) {}

void UIButton_ShufflePowerUp::RunPowerUpUsageFlow() {
    _windView.BlowWind();
    UIButton_PowerUp::RunPowerUpUsageFlow();
    // The delay is tied to this component, whose member the callback plays. The call returns at
    // once, so the button's remaining steps do not wait 400 ms for the sound.
    CallDelayed(*this, kShuffleSoundDelay, [this] { _shuffleSfx.Play(); });
}

} // namespace zolvane
