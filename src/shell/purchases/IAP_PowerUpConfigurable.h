/*
 * Adds a minimum level to the data of a pack and decides by it whether the pack is on sale.
 */
#pragma once

#include "framework/purchases/IAP_PackConfigurable.h"

namespace zolvane {

struct PowerUpPackData : PackData {
    /// As the player counts levels, from 1.
    int min_level = 0;

    void Fields(Archive& archive) {
        PackData::Fields(archive);
        archive.Field("min_level", min_level);
    }
};

class IAP_PowerUpConfigurable final : public IAP_PackConfigurableGeneric<PowerUpPackData> {
public:
    using IAP_PackConfigurableGeneric::IAP_PackConfigurableGeneric;

    // The level counts from 0, hence the 1: a min_level of 5 is met at level 4. The sum is a long
    // long, so it cannot overflow.
    bool IsOnSaleAt(int playerLevel) const { return IsActive() && playerLevel + 1LL >= Config->min_level; }
};

} // namespace zolvane
