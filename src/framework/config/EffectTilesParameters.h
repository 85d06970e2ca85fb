/*
 * Describes a remotely configurable record of three integer lists, which Fields hands to the
 * archive under their own names.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The weights with which generated levels place their effect tiles.
struct EffectTilesParameters {
    static constexpr std::string_view kRemoteKey = "effect_tiles_parameters";

    // Each kind of tile has its own list. They are empty by default and may differ in length.
    std::vector<int> memory_tiles_weights;
    std::vector<int> target_tiles_weights;
    std::vector<int> floating_items_weights;

    void Fields(Archive& archive) {
        archive.Field("memory_tiles_weights", memory_tiles_weights);
        archive.Field("target_tiles_weights", target_tiles_weights);
        archive.Field("floating_items_weights", floating_items_weights);
    }
};

using EffectTilesParametersVariable_Configurable = Configurable<EffectTilesParameters>;

} // namespace zolvane
