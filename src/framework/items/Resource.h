#pragma once

#include "framework/analytics/Parameter.h"
#include "framework/variables/Variables.h"

namespace zolvane {

/// The stock of one item. Every grant and every spending is reported to analytics.
class Resource : public IntVariable {
public:
    /// The localization key also names the currency in analytics.
    Resource(std::string key, std::string localizationKey, int initialStock = 0)
        : IntVariable(std::move(key), initialStock), _localizationKey(std::move(localizationKey)) {}

    /// The source says where the amount comes from: "purchase", a reward's placement.
    void Award(int amount, std::string_view source);
    /// Changes nothing if the stock is too small.
    bool TrySpend(int amount, std::string_view source);

    const std::string& LocalizationKey() const { return _localizationKey; }

    /// Sent after the usual parameters of each report.
    Parameters AdditionalAnalyticsData;

private:
    void ChangeAndReport(const char* eventName, std::int64_t change, int amount, std::string_view source);

    std::string _localizationKey;
};

} // namespace zolvane
