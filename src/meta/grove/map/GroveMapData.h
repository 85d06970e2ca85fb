#pragma once

#include "engine/core/Math.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace zolvane {

class Archive;
class Assets;

/// The map file: where everything in the garden stands. Lengths are canvas units, x = 0 is the middle of the garden
/// and y = 0 its horizon. Sprites are those of the atlas `kAtlas` unless said otherwise.
struct GroveMapData {
    static constexpr const char* kAtlas = "grove/scenery";

    /// Left, bottom, right, top.
    using Edges = std::array<float, 4>;

    /// Copies of one sprite.
    struct Props {
        std::string sprite;
        /// How far the wind moves its top, as a share of its height.
        float sway = 0;
        /// The x, y and scale of each. A negative scale mirrors it.
        std::vector<std::array<float, 3>> at;

        void Fields(Archive& archive);
    };

    /// Trees strewn over a rectangle, the same way every time.
    struct Wood {
        Edges edges{};
        float spacing = 0;
        std::vector<std::string> sprites;

        void Fields(Archive& archive);
    };

    struct Expansion {
        std::string id;
        /// Of its foot. All else is measured from there.
        Vec2 position;
        Vec2 midPoint;
        /// Round the finished building.
        Edges bounds{};
        float cameraZoom = 5;
        bool secondTexture = false;
        std::vector<Props> covers;

        void Fields(Archive& archive);
    };

    struct Area {
        int number = 0;
        /// Its ground and water are the sprites "ground_<number>" and "water_<number>" of the atlas "grove/ground".
        Edges edges{};
        /// From back to front.
        std::vector<Expansion> expansions;
        std::vector<Props> clouds;

        void Fields(Archive& archive);
    };

    /// A file that is missing or damaged is logged and gives an empty meadow.
    static GroveMapData Load(const Assets& assets);
    static Rect ToRect(const Edges& edges) { return {{edges[0], edges[1]}, {edges[2], edges[3]}}; }

    /// Without the views that are only an effect.
    std::map<int, std::vector<std::string>> ExpansionsByArea() const;

    void Fields(Archive& archive);

    /// Where the middle of the view may go.
    Edges cameraLimits{};
    /// From back to front.
    std::vector<Area> areas;
    /// What lies flat on the ground, under all that stands.
    std::vector<Props> flat;
    std::vector<Props> standing;
    std::vector<Wood> woods;
};

/// The expansion whose progress a view follows: its own id, less the suffix "_effect".
std::string BaseExpansionId(const std::string& viewId);

} // namespace zolvane
