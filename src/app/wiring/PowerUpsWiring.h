#pragma once

#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/powerups/buttons/PowerUpButtons.h"

#include <optional>

namespace zolvane {

class Engine;
struct Ads;
struct Analytics;
struct Framework;
struct Gameplay;
struct Interface;

/// The power-ups: their stocks, which are also items, their handler and their buttons.
struct PowerUpsWiring {
    PowerUpsWiring(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics,
                   Ads& ads);

    /// What is saved of one power-up.
    struct Saved {
        explicit Saved(PowerUps powerUp);

        PowerUps powerUp;
        Resource stock;
        IntVariable uses;
    };

    std::array<Saved, kPowerUps.size()> saved{Saved(PowerUps::Shuffle), Saved(PowerUps::Hint), Saved(PowerUps::Undo),
                                              Saved(PowerUps::Bomb), Saved(PowerUps::Extra_Slot)};
    /// No power-up can be used meanwhile.
    BoolVariable clearBarTutorialActive{"ClearBarTutorialActive"};

    PowerUpsVariable_Configurable config;
    CallToActionDataVariable_Configurable callToActionConfig;

    PowerUpsHandler handler;
    /// There by the time that the screen builders of later features run.
    std::optional<PowerUpButtons> buttons;

private:
    template <typename Variable>
    std::map<PowerUps, Variable*> EachOf(Variable Saved::*member);
};

} // namespace zolvane
