#pragma once

#include "framework/audio/AudioData.h"
#include "gameplay/powerups/buttons/UIButton_PowerUp.h"

namespace zolvane {

class PowerUpEffects;

/// Adds the wind and its sound to the shuffle.
class UIButton_ShufflePowerUp : public UIButton_PowerUp {
public:
    UIButton_ShufflePowerUp(Node& node, GameButton& button, PowerUpShine& shine, const References& references,
                            Settings settings, PowerUpEffects& windView);

protected:
    void RunPowerUpUsageFlow() override;

private:
    PowerUpEffects& _windView;
    AudioData _shuffleSfx{"tiles_shuffle"};
};

} // namespace zolvane
