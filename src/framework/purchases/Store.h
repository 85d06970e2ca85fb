#pragma once

#include <functional>
#include <string>

namespace zolvane {

struct StoreProduct {
    std::string code;
    /// The localization key of its name. The text may take `titleAmount` as its one argument.
    std::string titleKey;
    int titleAmount = 0;
    float priceUSD = 0;
    float priceEUR = 0;
};

/// The shop behind the purchase system: it names prices and takes the player's answer.
class Store {
public:
    using OnAnswer = std::function<void(bool purchased)>;

    virtual ~Store() = default;

    /// In the player's currency.
    virtual float Price(const StoreProduct& product) const = 0;
    virtual std::string PriceText(const StoreProduct& product) const = 0;

    /// Answers exactly once, and never within this call.
    virtual void Purchase(const StoreProduct& product, OnAnswer onAnswer) = 0;
};

} // namespace zolvane
