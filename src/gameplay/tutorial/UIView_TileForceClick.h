#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace zolvane {

class UIView_Tile;

/// The hand that bobs over the one tile that the player must take.
class UIView_TileForceClick final : public Component {
public:
    UIView_TileForceClick(Node& node, Node& mainView);

    /// Does nothing for the tile that it last pointed at.
    void Show(const UIView_Tile& tileView);
    void Hide();
    /// Also forgets that tile, whose id means another on the next board.
    void Reset();

private:
    static constexpr int kNoTile = std::numeric_limits<int>::min();

    Node& _mainView;
    int _activeTileId = kNoTile;
};

} // namespace zolvane
