#pragma once

#include "framework/config/SpecialAdOffersData.h"
#include "framework/ui/UIState.h"
#include "framework/variables/Variables.h"
#include "shell/purchases/IAP_PowerUpConfigurable.h"

namespace zolvane {

class Engine;
struct Ads;
struct Analytics;
struct Framework;
struct Gameplay;
struct Guidance;
struct Interface;
struct Rewards;

/// The power-ups offered within a level: a bundle for an ad at its start, and shuffles for sale when stuck.
struct LevelOffers {
    LevelOffers(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
                Analytics& analytics, Ads& ads, Guidance& guidance);

    IntVariable lastSpecialAdOfferLevel{"SpecialAdOffers_LastLevel", -1};
    SpecialAdOffersDataVariable_Configurable specialAdOffersConfig;
    IAP_PowerUpConfigurable shufflesPack;

    UIStatePopup specialAdOfferState;
    /// For testers.
    UIStatePopup adHistoryDebugState;
};

} // namespace zolvane
