#pragma once

#include "shell/rewards/UIBehaviour_Rewards.h"
#include "shell/win/WinPanels.h"
#include "shell/win/WinQuotes.h"
#include "shell/win/WinScreen.h"

#include <optional>

namespace zolvane {

class Engine;
struct Ads;
struct Analytics;
struct Framework;
struct Gameplay;
struct Grove;
struct Interface;
struct Rewards;

/// The win screen and the reward screen.
struct Win : Owner {
    Win(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
        Analytics& analytics, Ads& ads, Grove& grove);

    IntVariable onboardingQuoteIndex{"WinScreen_OnboardingQuoteIndex"};
    OnboardingQuotesVariable_Configurable onboardingQuotesConfig;
    WinQuotes quotes{onboardingQuotesConfig, onboardingQuoteIndex};

    // Later features fill these in.
    WinPanels panels;
    UIBehaviour_Rewards::Peers rewardsScreenPeers;

    /// There by the time that the screen builders of later features run.
    std::optional<WinScreen> screen;
};

} // namespace zolvane
