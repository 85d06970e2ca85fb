/*
 * Chooses the key of the next quote: the configured onboarding list is used up first, one entry a
 * call with the position kept in a variable, and after that keys are drawn at random from a
 * numbered pool.
 */
#include "shell/win/WinQuotes.h"

#include "engine/core/Random.h"
#include "framework/util/ListExtensions.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

std::vector<std::string> QuoteKeysWithout(const std::vector<std::string>& excluded) {
    std::vector<std::string> keys;
    for (int number = 1; number <= WinQuotes::kTotalQuotes; ++number)
        if (std::string key = fmt::format("win_quote_{0}", number); !ListExtensions::Contains(excluded, key))
            keys.push_back(std::move(key));
    return keys;
}

} // namespace

std::string WinQuotes::Next() {
    const OnboardingQuotesConfig& config = _onboardingQuotesConfig.Value();
    const int index = std::max(_onboardingQuoteIndexVariable.Value(), 0);
    if (config.enabled && index < std::ssize(config.onboarding_quotes_list)) {
        // With three entries, calls at index 0, 1 and 2 take from the list, and at 3 the pool
        // takes over.
        _onboardingQuoteIndexVariable.SetValue(index + 1);
        return config.onboarding_quotes_list[static_cast<std::size_t>(index)];
    }

    std::vector<std::string> pool = QuoteKeysWithout(config.exclude_from_regular_pool);
    // A quote that was meant to be left out is better than none.
    if (pool.empty())
        pool = QuoteKeysWithout({});
    return pool[static_cast<std::size_t>(RandomRange(0, static_cast<int>(pool.size())))];
}

} // namespace zolvane
