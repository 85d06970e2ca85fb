#pragma once

#include "gameplay/powerups/buttons/UIButton_ShuffleWithUndosPowerup.h"
#include "gameplay/powerups/buttons/UIView_PowerUpCallToAction.h"

#include <map>

namespace zolvane {

struct GameScreen;

/// The painted icon of a power-up, in the shared atlas.
std::string PowerUpIconName(PowerUps powerUp);

/// Makes power-up buttons: those of the game screen, and any that a popup offers.
class PowerUpButtons {
public:
    struct References {
        UIButton_PowerUp::References button;
        UIView_PowerUpCallToAction::References callToAction;
        InputsHandler& inputsHandler;
        std::map<PowerUps, IntVariable*> usageCounters;
    };

    /// Adds the bar, the extra-slot button and the effects over the board.
    PowerUpButtons(const GameScreen& screen, References references);

    /// Turns a button of a popup into one that uses the power-up while that state is current. Its node is hidden or
    /// shown by the remote record, so a popup that picks among buttons switches a parent of each.
    UIButton_PowerUp& AttachToPopup(GameButton& button, PowerUps powerUp, std::string placement,
                                    const UIStateBase& state) const;

private:
    void AddToBar(Node& bar, PowerUps powerUp) const;
    void AddExtraSlot(Node& place) const;
    void AttachToGameScreen(GameButton& button, PowerUps powerUp) const;
    UIButton_PowerUp& Attach(GameButton& button, UIButton_PowerUp::Settings settings) const;

    References _references;
    PowerUpEffects& _effects;
};

} // namespace zolvane
