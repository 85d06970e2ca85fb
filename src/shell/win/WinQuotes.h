#pragma once

#include "framework/config/OnboardingQuotesConfig.h"
#include "framework/variables/Variables.h"

namespace zolvane {

/// Picks the saying of each win screen: a new player's in a fixed order, and later ones at random.
class WinQuotes {
public:
    static constexpr int kTotalQuotes = 183;

    WinQuotes(const OnboardingQuotesVariable_Configurable& onboardingQuotesConfig,
              IntVariable& onboardingQuoteIndexVariable)
        : _onboardingQuotesConfig(onboardingQuotesConfig), _onboardingQuoteIndexVariable(onboardingQuoteIndexVariable) {
    }

    /// Its text's key.
    std::string Next();

private:
    const OnboardingQuotesVariable_Configurable& _onboardingQuotesConfig;
    IntVariable& _onboardingQuoteIndexVariable;
};

} // namespace zolvane
