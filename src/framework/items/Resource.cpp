/*
 * Changes a stock and reports it on one path: spending checks the balance first, then both
 * directions meet in ChangeAndReport, which works out the new balance, hands the event to the
 * dispatcher and stores the value last.
 */
#include "framework/items/Resource.h"

#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"
#include "framework/storage/StorageCommands.h"
#include "framework/systems/Dispatcher.h"
#include "framework/util/MathExtensions.h"

namespace zolvane {

void Resource::Award(int amount, std::string_view source) {
    ChangeAndReport("resource_source", amount, amount, source);
}

bool Resource::TrySpend(int amount, std::string_view source) {
    if (Value() < amount)
        return false;
    // Widened before the minus, since negating the smallest int would overflow.
    ChangeAndReport("resource_sink", -std::int64_t{amount}, amount, source);
    return true;
}

void Resource::ChangeAndReport(const char* eventName, std::int64_t change, int amount, std::string_view source) {
    const int balance = SaturateToInt(Value() + change);
    // Has to be built before SetValue: with 50 in stock and 20 spent, it holds balance 30, amount
    // 20 and pre_sink_balance 50.
    Parameters parameters{{"currency", _localizationKey},
                          {"balance", balance},
                          {"amount", amount},
                          {"pre_sink_balance", Value()},
                          {"source", source}};
    Dispatcher::Current().RunOnMain(*this, [this, eventName, parameters]() mutable {
        parameters.emplace_back("level", Facade::Instance().Execute(StorageCommands::GetCurrentLevel));
        parameters.insert(parameters.end(), AdditionalAnalyticsData.begin(), AdditionalAnalyticsData.end());
        CustomAnalyticsShortcuts::LogEvent(eventName, std::move(parameters));
    });
    SetValue(balance);
}

} // namespace zolvane
