#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// How long the plain claim stays hidden beside a claim that offers more for an ad.
struct DelayNoAdOptionData {
    static constexpr std::string_view kRemoteKey = "delay_no_ad_option";

    bool enable_level_end_reward = false;
    bool enable_other_claim_reward = false;
    float delay_seconds_level_end_reward = 0;
    float delay_seconds_other_claim_reward = 0;

    void Fields(Archive& archive) {
        archive.Field("enable_level_end_reward", enable_level_end_reward);
        archive.Field("enable_other_claim_reward", enable_other_claim_reward);
        archive.Field("delay_seconds_level_end_reward", delay_seconds_level_end_reward);
        archive.Field("delay_seconds_other_claim_reward", delay_seconds_other_claim_reward);
    }
};

using DelayNoAdOptionDataVariable_Configurable = Configurable<DelayNoAdOptionData>;

} // namespace zolvane
