#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"
#include "gameplay/tiles/TileHalo.h"

namespace zolvane {

class BoardManager;

/// A pulsing halo on the tile whose id the selected-tile variable holds.
class TileSelectionOverlay final : public UIBehaviour_Component {
public:
    TileSelectionOverlay(Node& node, BoardManager& boardManager, const IntVariable& selectedTileIdVariable);

    void Activated() override;
    void Deactivated() override;

    /// An id that no view shows selects nothing.
    void Select(int tileId);
    void Deselect();

private:
    void OnSelectionChanged();

    const BoardManager& _boardManager;
    const IntVariable& _selectedTileIdVariable;
    TileHalo _overlay;
    int _currentTileId;
    Tween _fadeAnimation;
};

} // namespace zolvane
