/*
 * Lists the ad bundles with the settings that govern them, read from one remote record whose
 * `offers` hold nested records.
 */
#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// The bundles offered between levels in return for an ad.
struct SpecialAdOffersData {
    static constexpr std::string_view kRemoteKey = "special_ad_offers";

    // One bundle: its id, two ad-related numbers, and the items it gives.
    struct SpecialAdOffer {
        std::string id;
        int ads_watched = 0;
        int ads_watched_days = 0;
        // Written in the record as an object with an `itemEntries` list, since `ItemEntryArray`
        // reads itself through its own `Fields`.
        ItemEntryArray rewards;

        void Fields(Archive& archive) {
            archive.Field("id", id);
            archive.Field("ads_watched", ads_watched);
            archive.Field("ads_watched_days", ads_watched_days);
            archive.Field("rewards", rewards);
        }
    };

    int unlock_level = 0;
    int frequency = 0;
    std::vector<SpecialAdOffer> offers;

    void Fields(Archive& archive) {
        archive.Field("unlock_level", unlock_level);
        archive.Field("frequency", frequency);
        archive.Field("offers", offers);
    }
};

using SpecialAdOffersDataVariable_Configurable = Configurable<SpecialAdOffersData>;

} // namespace zolvane
