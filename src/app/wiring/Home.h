#pragma once

#include "framework/remote/BoolVariable_Configurable.h"
#include "shell/home/HomeScreen.h"

#include <optional>

namespace zolvane {

class Engine;
struct Analytics;
struct Framework;
struct Gameplay;
struct Grove;
struct Interface;

/// The home screen, and where the player lands after the splash.
struct Home {
    Home(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics,
         Grove& grove);

    /// Each time the home screen opens.
    SimpleEvent mainScreenShown;
    BoolVariable_Configurable firstLaunchToGameplay;

    /// There by the time that the screen builders of later features run.
    std::optional<HomeScreen> screen;
};

} // namespace zolvane
