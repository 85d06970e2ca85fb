/*
 * Holds a switch and two lists of sayings, read together from one remote record.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The sayings on the win screens of the first levels.
struct OnboardingQuotesConfig {
    static constexpr std::string_view kRemoteKey = "onboarding_quotes";

    bool enabled = false;
    std::vector<std::string> onboarding_quotes_list;
    // Kept apart from `onboarding_quotes_list`: nothing here adds a saying to one list because it
    // is in the other.
    std::vector<std::string> exclude_from_regular_pool;

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("onboarding_quotes_list", onboarding_quotes_list);
        archive.Field("exclude_from_regular_pool", exclude_from_regular_pool);
    }
};

using OnboardingQuotesVariable_Configurable = Configurable<OnboardingQuotesConfig>;

} // namespace zolvane
