/*
 * Shows the board on the screen and passes clicks on to the tank. The manager hands its tiles to
 * CreateTiles, which fits the container and then binds each tile to the pooled view whose index is
 * the tile's id. Later calls find a view by that same id, and a tile without a view is either
 * ignored or placed at the stock. While the view is active, a timer adds the seconds played to the
 * current board's data.
 */
#include "gameplay/board/UIView_Board.h"

#include "engine/core/Waits.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

namespace {

constexpr std::string_view kEffectTilesTutorial = "effect_tiles";

/// The container's top edge rests this far above its anchors when the top row is two layers high.
constexpr float kTopOffset = 15;
/// Each further layer of the top row lowers that edge by the tile scale over this.
constexpr float kLayersPerTileScale = 2.5f;

} // namespace

// Registers itself with the manager, whose BoardView() calls depend on it.
UIView_Board::UIView_Board(Node& node, const Parts& parts, BoardManager& boardManager,
                           const IntVariable& playerLevelVariable)
    : UIBehaviour_Component(node), _parts(parts), _boardManager(boardManager),
      _playerLevelVariable(playerLevelVariable) {
    boardManager.SetBoardView(*this);
}

// The bars are reloaded one frame later. Any earlier timer is cancelled first, because two running
// at once would count two seconds for each one played.
void UIView_Board::Activated() {
    UIBehaviour_Component::Activated();
    CallNextFrame(*this, [this] { ReloadView(); });
    _playTimerHandle.Cancel();
    _playTimerHandle = CallPeriodically(*this, 1s, [this] { UpdateTimer(); });
}

void UIView_Board::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _playTimerHandle.Cancel();
}

void UIView_Board::UpdateTimer() {
    ++_boardManager.GetBoardData().TimeSpent;
    // Not worth a write of its own: it goes with the next.
    _boardManager.ActiveVariable().SetDirty();
}

void UIView_Board::ReloadView() {
    const BoardData& board = _boardManager.GetBoardData();
    // Level 0 alone is not enough: a daily or adventure board opened by a player at level 0 keeps
    // its bars.
    const bool isFirstLevel = _playerLevelVariable.Value() == 0 && board.IsProgressionGame();
    _parts.topBarView.SetActive(!isFirstLevel);
    _parts.powerUpsBarView.SetActive(!isFirstLevel && board.TutorialId != kEffectTilesTutorial);
}

void UIView_Board::ReloadTilesContainer(const TileList& tiles) {
    if (tiles.empty())
        return;
    const auto setTopOffset = [&container = _parts.tilesContainer](float offset) {
        container.SetOffsets(container.OffsetMin(), {container.OffsetMax().x, offset});
    };
    // The tile scale depends on the container's size, which must not depend on the board before.
    setTopOffset(kTopOffset);
    // Pairs compare by Y first and by layer second, so this finds the top layer of the top row. Of
    // (8, 1), (8, 3) and (7, 5) it picks (8, 3), although another row is higher in layers.
    const TileData* highest =
        std::ranges::max(tiles, {}, [](const TileData* tile) { return std::pair(tile->Y(), tile->Layer()); });
    // Layers count from 0, so layer 1 means two layers and no correction. With a tile scale of 50,
    // each further layer takes 50 / 2.5 = 20: layer 3 gives 15 - 40 = -25, and a flat row at layer
    // 0 gives 15 + 20 = 35.
    const auto extraLayers = static_cast<float>(highest->Layer() - 1);
    setTopOffset(kTopOffset - _boardManager.GetTileScale() / kLayersPerTileScale * extraLayers);
}

void UIView_Board::CreateTiles(const TileList& data) {
    ReloadTilesContainer(data);
    // The click handler is subscribed where a view is built, so a view that is reused for later
    // boards still reports each click once.
    while (_tiles.size() < data.size()) {
        UIView_Tile& view = _tileTemplate(_parts.tilesContainer);
        view.GetNode().SetWorldPosition(StockPosition());
        view.OnClicked.Subscribe(this, &UIView_Board::OnTileViewClicked);
        _tiles.push_back(&view);
    }
    // The id is the index, unchecked here: ids must run from 0 and stay below the size of the
    // pool.
    for (TileData* tile : data)
        _tiles[tile->ID()]->Initialize(*tile);
    Tank().ReloadExtraSlotView();
    Tank().CheckDangerousTile();
}

// Keeps the views for the next board and moves them back to the stock, out of sight.
void UIView_Board::Reset() {
    for (UIView_Tile* view : _tiles) {
        view->Reset();
        view->GetNode().SetWorldPosition(StockPosition());
    }
    Tank().Reset();
    ResetGameplayTutorial(true);
    ReloadView();
}

// Null for a negative id, for one past the pool, and for a view that has no tile bound to it.
UIView_Tile* UIView_Board::GetTileView(int id) const {
    return id >= 0 && id < std::ssize(_tiles) && _tiles[id]->Tile() ? _tiles[id] : nullptr;
}

Vec3 UIView_Board::GetTilePosition(const TileData& tile) const {
    const UIView_Tile* view = GetTileView(tile.ID());
    return view ? view->GetNode().WorldPosition() : StockPosition();
}

void UIView_Board::WobbleTile(const TileData& tile, const std::vector<TileFeedbackType>& types) const {
    if (UIView_Tile* view = GetTileView(tile.ID()))
        view->Wobble(types);
}

void UIView_Board::BlinkTile(const TileData& tile) const {
    if (UIView_Tile* view = GetTileView(tile.ID()))
        view->HighlightBlock();
}

// A click on a view without a tile does nothing. Otherwise it takes the same way into the tank as
// PlayTile in the board manager.
void UIView_Board::OnTileViewClicked(UIView_Tile& view, bool force, bool updateVisual) {
    if (TileData* tile = view.Tile())
        StoreTile(*tile, force, updateVisual);
}

} // namespace zolvane
