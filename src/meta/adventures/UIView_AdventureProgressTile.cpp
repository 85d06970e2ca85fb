/*
 * Counts the adventure tiles left on the board, either of one kind or of all, and swaps the number
 * for a checkmark when none are left. Initialize fixes what is counted and the backing sprite.
 * After that, board changes refresh only the count and visibility through ReloadView, and newly
 * loaded theme assets refresh only the picture through ReloadTileFace. Both read the stored kind
 * and the current board, so they can run in any order once Initialize is done.
 */
#include "meta/adventures/UIView_AdventureProgressTile.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/themes/ThemesHandler.h"

namespace zolvane {

namespace {

// Under these objectives a counter can show the face of its own kind, while the others show the
// backing sprite alone.
bool CountsEachKind(LevelObjective objective) {
    return objective == LevelObjective::collection_tiles || objective == LevelObjective::target_tiles;
}

} // namespace

UIView_AdventureProgressTile::UIView_AdventureProgressTile(Node& node, Parts parts, Sprites sprites,
                                                           BoardManager& boardManager, ThemesHandler& themesHandler)
    : UIBehaviour_Component(node), _parts(parts), _sprites(std::move(sprites)), _boardManager(boardManager),
      _themesHandler(themesHandler) {}

void UIView_AdventureProgressTile::Activated() {
    UIBehaviour_Component::Activated();
    _boardManager.SubscribeDataChanged(this, &UIView_AdventureProgressTile::ReloadView);
    // A face depends on the theme's tile assets, so it is fetched again when they have loaded.
    _themesHandler.OnTileAssetsLoaded.Subscribe(this, &UIView_AdventureProgressTile::ReloadTileFace);
}

void UIView_AdventureProgressTile::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _boardManager.UnsubscribeDataChanged(this, &UIView_AdventureProgressTile::ReloadView);
    _themesHandler.OnTileAssetsLoaded.Unsubscribe(this, &UIView_AdventureProgressTile::ReloadTileFace);
}

void UIView_AdventureProgressTile::Initialize(const TileData* tile, bool available) {
    GetNode().SetActive(true);
    // Cleared first, so a counter used again with no tile does not go on counting the kind of the
    // previous board.
    _tileData.reset();
    if (tile)
        _tileData = Kind{tile->Type(), tile->Value(), tile->ID(), tile->DataId()};
    _isAvailable = available;
    // The backing is chosen only here, so a change of objective needs another Initialize.
    // Objectives not named, collection_tiles among them, take the regular tile.
    switch (_boardManager.GetBoardData().Objective) {
    case LevelObjective::memory_tiles:
        _parts.tileView.sprite = _sprites.flippedTile;
        break;
    case LevelObjective::frozen_tiles:
        _parts.tileView.sprite = _sprites.frozenTile;
        break;
    case LevelObjective::firework_tiles:
        _parts.tileView.sprite = _sprites.fireworkTile;
        break;
    case LevelObjective::target_tiles:
        _parts.tileView.sprite = _sprites.adventureTile;
        break;
    default:
        _parts.tileView.sprite = _sprites.regularTile;
    }
    // Both calls read the kind and the availability set above, so they come last.
    ReloadTileFace();
    ReloadView();
}

void UIView_AdventureProgressTile::ReloadTileFace() {
    const BoardData& board = _boardManager.GetBoardData();
    // A stored kind is not enough: the objective is checked again, as the board may have changed
    // since Initialize.
    const bool hasFace = _tileData && CountsEachKind(board.Objective);
    _parts.iconView.SetEnabled(hasFace);
    if (hasFace)
        _parts.iconView.sprite =
            _themesHandler.GetTileFace(_tileData->type, _tileData->value, board.GetTileSetForTile(_tileData->tileId));
}

void UIView_AdventureProgressTile::ReloadView() {
    const BoardData& board = _boardManager.GetBoardData();
    // Floating items have a view of their own, so the counter steps aside for them even if it is
    // available.
    const bool isShown = _isAvailable && board.IsAdventureGame() && board.Objective != LevelObjective::unknown &&
                         board.Objective != LevelObjective::floating_items;
    _parts.view.SetActive(isShown);
    if (!isShown)
        return;
    const TileList tiles = board.AdventureTiles();
    // Tiles match by data id, not by tile id, so equal tiles count together. For a kind with data
    // id 7, tiles 7, 7 and 9 give 2; with no kind they give 3.
    const auto count = std::ranges::count_if(
        tiles, [this](const TileData* tile) { return !_tileData || tile->DataId() == _tileData->dataId; });
    _parts.tileCounter.Say(Wording::Number(count));
    // The number and the checkmark exclude each other: exactly one of them is on.
    _parts.tileCounter.GetNode().SetActive(count > 0);
    _parts.checkmarkView.SetActive(count == 0);
}

} // namespace zolvane
