/*
 * Groups the remote settings of the no-ads offers, which stay disabled unless `enabled` is set.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// When the player is offered to remove the ads.
struct NoAdsOffersData {
    static constexpr std::string_view kRemoteKey = "no_ads_offers";

    bool enabled = false;
    int min_level = 0;
    int popup_min_level = 0;
    std::vector<int> pop_up_frequency;

    // Keys must match the record exactly: `popup_min_level` has one word where `pop_up_frequency`
    // has two.
    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("min_level", min_level);
        archive.Field("popup_min_level", popup_min_level);
        archive.Field("pop_up_frequency", pop_up_frequency);
    }
};

using NoAdsOffersConfigurable = Configurable<NoAdsOffersData>;

} // namespace zolvane
