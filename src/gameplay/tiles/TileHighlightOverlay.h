#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/tiles/TileHalo.h"

#include <deque>
#include <optional>

namespace zolvane {

class UIView_Tile;

/// Puts a halo on each highlighted tile, for as long as its pool lasts. Its node belongs in the tiles container.
class TileHighlightOverlay final : public Component {
public:
    static constexpr int kPoolSize = 16;

    explicit TileHighlightOverlay(Node& node);

    void HighlightTile(UIView_Tile& view);
    /// A tile without a halo is ignored.
    void UnhighlightTile(const UIView_Tile& view);

private:
    struct Slot {
        TileHalo halo;
        const UIView_Tile* view = nullptr;
        /// Owns the pulse, and the listener on the tile.
        std::optional<Owner> use;
        Tween fade;
    };

    /// A free one for null.
    Slot* SlotOf(const UIView_Tile* view);
    static void SetShown(Slot& slot, bool shown);

    std::deque<Slot> _slots;
};

} // namespace zolvane
