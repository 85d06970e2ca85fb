#pragma once

#include "framework/config/PowerUps.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// The power-ups on offer, with their stocks and strengths.
struct PowerUpsData {
    static constexpr std::string_view kRemoteKey = "power_ups";

    struct PowerUpData {
        std::string name;
        int order = 0;
        int value_by_ad = 0;
        int initial_count = 0;
        int power = 0;
        int unlock_level = 0;

        /// Whether `name`, in any letter case, is that power-up's.
        bool Is(PowerUps powerUp) const;
        bool IsBomb() const { return Is(PowerUps::Bomb); }

        void Fields(Archive& archive) {
            archive.Field("name", name);
            archive.Field("order", order);
            archive.Field("value_by_ad", value_by_ad);
            archive.Field("initial_count", initial_count);
            archive.Field("power", power);
            archive.Field("unlock_level", unlock_level);
        }
    };

    std::vector<PowerUpData> power_ups;

    /// Null if the power-up is not on offer.
    const PowerUpData* Get(PowerUps powerUp) const;

    void Fields(Archive& archive) { archive.Field("power_ups", power_ups); }
};

using PowerUpsVariable_Configurable = Configurable<PowerUpsData>;

} // namespace zolvane
