#pragma once

namespace zolvane {

struct Ads;
struct Analytics;
struct Framework;
struct Gameplay;
struct Grove;
struct Home;
struct Interface;
struct Rewards;
struct Win;

/// The garden's screen, and what leads to it from the home and win screens.
struct GroveViews {
    GroveViews(Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards, Analytics& analytics,
               Ads& ads, Grove& grove, Home& home, Win& win);
};

} // namespace zolvane
