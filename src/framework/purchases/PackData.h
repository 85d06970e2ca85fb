#pragma once

#include "engine/storage/Archive.h"

namespace zolvane {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct PackResource {
    std::string itemName;
    int amount = 0;

    void Fields(Archive& archive) {
        archive.Field("itemName", itemName);
        archive.Field("amount", amount);
    }
};

/// The remote form of a pack. A record that extends it lists these fields first.
struct PackData {
    bool active = false;
    ProductType type = ProductType::Consumable;
    /// The store's product id.
    std::string code;
    /// The localization key of its title.
    std::string locale;
    float priceUSD = 0;
    float priceEUR = 0;
    std::vector<PackResource> rewards;
    /// Removes ads for good.
    bool noAds = false;

    void Fields(Archive& archive) {
        archive.Field("active", active);
        archive.Field("type", type);
        archive.Field("code", code);
        archive.Field("locale", locale);
        archive.Field("priceUSD", priceUSD);
        archive.Field("priceEUR", priceEUR);
        archive.Field("rewards", rewards);
        archive.Field("noAds", noAds);
    }
};

struct PackDataWithNoAds : PackData {
    int daysNoAds = 0;

    void Fields(Archive& archive) {
        PackData::Fields(archive);
        archive.Field("daysNoAds", daysNoAds);
    }
};

} // namespace zolvane
