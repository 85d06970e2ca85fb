#pragma once

#include "board/tiles/TileData.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"
#include "gameplay/tank/UIView_Tank.h"

#include <functional>
#include <string>
#include <vector>

namespace zolvane {

class BoardManager;
class MatchEffectPool;
class UIView_Tile;

/// The board's part of the game screen. It keeps the pool of tile views, and is the board manager's one way to the
/// tank, the bars, the messages and the tutorial.
class UIView_Board final : public UIBehaviour_Component {
public:
    /// Builds one more tile view in the tiles container.
    using TileTemplate = std::function<UIView_Tile&(Node& container)>;

    struct Parts {
        Node& topBarView;
        Node& powerUpsBarView;
        Node& tilesContainer;
        /// These five are out of sight.
        Node& stock;
        Node& spawnTop;
        Node& spawnLeft;
        Node& spawnRight;
        Node& spawnBottom;
        UIView_Tank& tank;
        MatchEffectPool& matchEffects;
    };

    UIView_Board(Node& node, const Parts& parts, BoardManager& boardManager, const IntVariable& playerLevelVariable);

    void Activated() override;
    void Deactivated() override;
    void ReloadView();

    // The layout

    /// The area that a board is fitted into.
    Vec2 Size() const { return _parts.tilesContainer.Size(); }
    Node& TilesContainer() const { return _parts.tilesContainer; }
    /// In the world.
    Vec3 StockPosition() const { return _parts.stock.WorldPosition(); }
    /// These four are in the tiles container.
    Vec3 SpawnTop() const { return InContainer(_parts.spawnTop); }
    Vec3 SpawnLeft() const { return InContainer(_parts.spawnLeft); }
    Vec3 SpawnRight() const { return InContainer(_parts.spawnRight); }
    Vec3 SpawnBottom() const { return InContainer(_parts.spawnBottom); }
    MatchEffectPool& MatchEffects() const { return _parts.matchEffects; }

    // The tiles

    void SetTileTemplate(TileTemplate tileTemplate) { _tileTemplate = std::move(tileTemplate); }
    /// Binds a view to each tile. The pool grows as needed, and never shrinks.
    void CreateTiles(const TileList& data);
    void Reset();
    /// Null when no view shows that tile.
    UIView_Tile* GetTileView(int id) const;
    /// Where the tile is shown, in the world.
    Vec3 GetTilePosition(const TileData& tile) const;
    void WobbleTile(const TileData& tile, const std::vector<TileFeedbackType>& types) const;
    void BlinkTile(const TileData& tile) const;
    void OnTileViewClicked(UIView_Tile& view, bool force, bool updateVisual);

    // The tank

    UIView_Tank& Tank() const { return _parts.tank; }
    void StoreTile(TileData& tile, bool force, bool updateVisual) { Tank().StoreTile(tile, force, updateVisual); }
    void RestoreTank() { Tank().RestoreTiles(); }
    void RemoveTankTile(int id) { Tank().RemoveTile(id); }
    void AddExtraSlotToTank() { Tank().AddExtraSlot(); }
    void ReloadTankView() { Tank().CheckDangerousTile(); }
    bool CanTankStoreTiles() const { return Tank().CanStoreTiles(); }
    bool CanTankStoreTileCount(int count) const { return Tank().CanStoreTileCount(count); }
    bool TankHasFeatureTiles() const { return Tank().HasFeatureTiles(); }
    bool TankHasTiles() const { return Tank().HasTiles(); }
    bool TankHasAnimatedTiles() const { return Tank().HasAnimatedTiles(); }

    // Requests to the views that other builders add to the screen. Each of those subscribes to its own.

    void ShowTileFeedback(TileFeedbackType type, Vec3 position) { OnShowTileFeedback.Invoke(type, position); }
    void ShowMessage(const std::string& messageKey) { OnShowMessage.Invoke(messageKey); }
    void ReloadTopBar() { OnReloadTopBar.Invoke(); }
    void ResetGameplayTutorial(bool hideMainMessage) { OnResetGameplayTutorial.Invoke(hideMainMessage); }

    /// The position is in the tiles container.
    Signal<TileFeedbackType, Vec3> OnShowTileFeedback;
    Signal<const std::string&> OnShowMessage;
    Signal<> OnReloadTopBar;
    Signal<bool> OnResetGameplayTutorial;

private:
    Vec3 InContainer(const Node& node) const { return TilesContainer().WorldToLocal(node.WorldPosition()); }
    void ReloadTilesContainer(const TileList& tiles);
    void UpdateTimer();

    Parts _parts;
    BoardManager& _boardManager;
    const IntVariable& _playerLevelVariable;
    TileTemplate _tileTemplate;
    /// View i shows the tile with id i, or none.
    std::vector<UIView_Tile*> _tiles;
    Task<> _playTimerHandle;
};

} // namespace zolvane
