/*
 * Holds a separate list of placement names for each of three game types, read through `Fields` and
 * searched by `HasPlacement`.
 */
#pragma once

#include "framework/config/GameType.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// The moments at which each kind of game may show an interstitial.
struct InterstitialPlacementsData {
    static constexpr std::string_view kRemoteKey = "interstitial_placements";

    // An empty list turns down every placement for its game type. The lists do not fall back on
    // one another.
    std::vector<std::string> Progression;
    std::vector<std::string> Daily;
    std::vector<std::string> Adventure;

    bool HasPlacement(GameType gameType, std::string_view placement) const;

    void Fields(Archive& archive) {
        archive.Field("Progression", Progression);
        archive.Field("Daily", Daily);
        archive.Field("Adventure", Adventure);
    }
};

using InterstitialPlacementsDataVariable_Configurable = Configurable<InterstitialPlacementsData>;

} // namespace zolvane
