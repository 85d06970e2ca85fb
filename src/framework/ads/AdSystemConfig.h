#pragma once

#include "engine/storage/Archive.h"
#include "framework/conditions/Condition.h"
#include "framework/variables/Variables.h"

namespace zolvane {

struct AdSystemConfig {
    static constexpr std::string_view kRemoteKey = "ads_config";

    bool ads_disabled = false;
    /// The first player level with a banner.
    int banner_start = 0;
    int interstitial_start = 0;
    int interstitial_session_start = 0;
    /// Seconds of play, over all sessions.
    int interstitial_time_start = 0;
    float min_time_between_ads = 0;
    int ad_break_postad_exclusion_time = 0;
    int ad_high_cpm_force_impressions = 0;
    int ad_high_cpm_start = 0;

    void Fields(Archive& archive) {
        archive.Field("ads_disabled", ads_disabled);
        archive.Field("banner_start", banner_start);
        archive.Field("interstitial_start", interstitial_start);
        archive.Field("interstitial_session_start", interstitial_session_start);
        archive.Field("interstitial_time_start", interstitial_time_start);
        archive.Field("min_time_between_ads", min_time_between_ads);
        archive.Field("ad_break_postad_exclusion_time", ad_break_postad_exclusion_time);
        archive.Field("ad_high_cpm_force_impressions", ad_high_cpm_force_impressions);
        archive.Field("ad_high_cpm_start", ad_high_cpm_start);
    }
};

/// All that the ads handlers decide by. Features add their own conditions, which must outlive the last ad.
struct QuillmoreGameConfig_Ads {
    struct InterstitialCondition {
        /// For the refusal's reason. It may be empty.
        std::string name;
        const Condition* condition;
    };

    const ReactiveVariable<AdSystemConfig>& data;
    const IntVariable& currentLevel;
    const BoolVariable& boughtNoAds;
    /// While any of them holds, there are no banners and no interstitials.
    std::vector<const Condition*> noAdsConditions = {};
    /// Each must hold for an interstitial that is not forced.
    std::vector<InterstitialCondition> additionalInterstitialConditions = {};

    bool NoAdsApply() const {
        return data->ads_disabled || boughtNoAds.Value() || std::ranges::any_of(noAdsConditions, &Condition::IsValid);
    }
};

} // namespace zolvane
