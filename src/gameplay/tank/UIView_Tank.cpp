/*
 * Keeps the visible row in step with tiles that move at their own pace. StoreTile puts a tile into
 * `_tiles` at once and starts its flight; its landing runs CheckTank, which plays a match only
 * when its tiles have landed, waits while they shrink, closes the gap and hands the match on. The
 * slides of CloseRow land through the same path, so one match can set off the next.
 * `_animatedTiles` tracks unfinished movements, and CheckTank has the game state checked only when
 * that list is empty.
 */
#include "gameplay/tank/UIView_Tank.h"

#include "engine/core/Waits.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/effects/MatchEffectPool.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/powerups/PowerUpsHandler.h"

namespace zolvane {

using ListExtensions::Contains;

namespace {

constexpr float kMoveSpeed = 30;
constexpr Seconds kMatchEffectDuration = 2s;

// Takes out a single entry, because a tile that is still flying in when CloseRow moves it is
// listed twice.
void RemoveOnce(TileList& tiles, const TileData* tile) {
    if (const auto found = std::ranges::find(tiles, tile); found != tiles.end())
        tiles.erase(found);
}

/// The model's slot rule. A triple that it has matched already is no group to join, or the two rows would part.
int SlotFor(const TileList& row, const TileData& tile) {
    const auto isOpenGroup = [&tile](const TileData* other) {
        return other->IsInTank() && BoardData::CanMatchTiles(*other, tile);
    };
    // `base()` of the reverse iterator points just past the tile found. For the row A B A C and a
    // new A, the last A is at 2, so the result is 3, before C. Without a group it is the row's
    // length.
    const auto last = std::find_if(row.rbegin(), row.rend(), isOpenGroup);
    return static_cast<int>(last == row.rend() ? std::ssize(row) : last.base() - row.begin());
}

} // namespace

UIView_Tank::UIView_Tank(Node& node, Parts parts, BoardManager& boardManager, GameplayManager& gameplayManager)
    : UIBehaviour_Component(node), _parts(std::move(parts)), _boardManager(boardManager),
      _gameplayManager(gameplayManager), _originalTileColor(_parts.lastTileImages.front()->color) {
    _parts.greatJobView.SetLocalScale(0);
}

void UIView_Tank::StoreTile(TileData& tileData, bool force, bool updateVisual) {
    if ((!force && !CanStoreTiles()) || !tileData.IsOnBoard() || Contains(_tiles, &tileData))
        return;
    const int slot = SlotFor(_tiles, tileData);
    _tiles.insert(_tiles.begin() + slot, &tileData);
    // Listed before the flight starts, because a landing removes one entry.
    _animatedTiles.push_back(&tileData);
    SetTankPosition(tileData, slot, [this, &tileData] {
        // An undo also ends the flight.
        if (!tileData.IsOnBoard())
            _landingSFX.Play();
        OnTileLanded(tileData);
    });
    ShiftTiles(slot + 1);

    _boardManager.OnTileMovedToTank(tileData, updateVisual);
    _boardManager.GetBoardData().AddMove(tileData);
    tileData.SetIgnoreRayCast(true);
}

void UIView_Tank::RemoveTile(int id) {
    const auto found = std::ranges::find(_tiles, id, &TileData::ID);
    if (found == _tiles.end())
        return;
    const int slot = SlotOf(*found);
    _tiles.erase(found);
    ShiftTiles(slot);
    CheckDangerousTile();
}

void UIView_Tank::RestoreTiles() {
    _tiles = _boardManager.GetBoardData().TankTiles();
    for (const TileData* tile : _tiles) {
        tile->SetPosition(SlotPosition(SlotOf(tile)), false, 0s);
        tile->SetScale(Vec3(TileScale), 0s);
        tile->SetIgnoreRayCast(true);
    }
    ReloadExtraSlotView();
    CheckDangerousTile();
}

void UIView_Tank::Reset() {
    _tiles.clear();
    _animatedTiles.clear();
    StopDangerPulse();
}

// Counts the row and not the model's tank, so tiles that the model has matched still take up room
// until their match plays.
bool UIView_Tank::CanStoreTileCount(int count) const {
    return count + std::ssize(_tiles) <= _boardManager.GetBoardData().MaxTilesInTank;
}

bool UIView_Tank::HasFeatureTiles() const {
    return std::ranges::any_of(_tiles, &TileData::IsFeatureType) ||
           std::ranges::any_of(_animatedTiles, &TileData::IsFeatureType);
}

void UIView_Tank::OnTileLanded(TileData& tile) {
    RemoveOnce(_animatedTiles, &tile);
    CheckTank();
}

Task<> UIView_Tank::CheckTank() {
    co_await EndsWith(_boardManager.BoardScope());
    CheckDangerousTile();
    const TileList match = FindLandedMatch();
    if (match.empty()) {
        // A flight under way could still complete a match, so the state is judged only once
        // everything rests.
        if (!_tiles.empty() && _animatedTiles.empty())
            _gameplayManager.CheckGameState(false);
        co_return;
    }

    // MatchTiles takes these tiles out of the row, after which SlotOf could no longer find them.
    const int groupStart = SlotOf(match.front());
    MatchTiles(match);
    co_await Delay(TileDisappearDuration);
    for (const TileData* tile : match)
        RemoveOnce(_animatedTiles, tile);
    CloseRow(groupStart);
    _boardManager.HandOnMatch(match);
}

TileList UIView_Tank::FindLandedMatch() const {
    // A fourth tile of a kind may land before the third. It must not take the place of one that the model matched.
    return BoardData::FindTankMatch(TileUtils::Where(_tiles, [this](const TileData& tile) {
        // Tiles that the model has matched are in stock. With A1 and A2 landed and A3 in the air,
        // an early A4 is not in stock and is dropped, so no match is found until A3 lands.
        return tile.IsInStock() && std::ranges::count(_animatedTiles, &tile) == 0;
    }));
}

void UIView_Tank::MatchTiles(const TileList& selectedTiles) {
    _boardManager.OnTilesStartMatch(selectedTiles);
    for (TileData* tile : selectedTiles) {
        // The tiles leave the row at once but stay listed here, so HasTiles holds until they have
        // shrunk.
        _animatedTiles.push_back(tile);
        std::erase(_tiles, tile);
        _boardManager.GetBoardData().RemoveMove(tile->ID());
        tile->SetScale(Vec3(0), TileDisappearDuration);
    }
    if (selectedTiles.front()->Type() == TileType::Firework)
        _boardManager.peers.powerUps->UseFireworkPowerUp(selectedTiles);
    _boardManager.SaveBoard();
    _matchSFX.Play();
    _parts.matchVFXPool.Play(_boardManager.BoardView().GetTilePosition(*selectedTiles[1]), kMatchEffectDuration);
}

// RemoveTile or Reset may have shortened the row while the match was shrinking, so the start is
// clamped to the row's end.
void UIView_Tank::CloseRow(int firstSlot) {
    // A tile that is in its slot already lands at once, and may start another match, which changes the row.
    const TileList sliding(_tiles.begin() + std::min<std::ptrdiff_t>(firstSlot, std::ssize(_tiles)), _tiles.end());
    // All are listed before the first one moves. Otherwise an instant landing could find the list
    // empty and have the state checked too early.
    _animatedTiles.insert(_animatedTiles.end(), sliding.begin(), sliding.end());
    for (TileData* tile : sliding)
        SetTankPosition(*tile, SlotOf(tile), [this, tile] { OnTileLanded(*tile); });
}

void UIView_Tank::ShiftTiles(int firstSlot) {
    for (int slot = firstSlot; slot < std::ssize(_tiles); ++slot)
        SetTankPosition(*_tiles[slot], slot);
}

void UIView_Tank::SetTankPosition(const TileData& tile, int position, const std::function<void()>& callback) const {
    tile.SetTankPosition(SlotPosition(position), TileScale, kMoveSpeed, callback);
}

Vec3 UIView_Tank::SlotPosition(int slot) const {
    // A forced store can make the row longer than the tank. It runs on at the same spacing until its match closes it.
    const std::vector<Node*>& anchors = _parts.tilePositions;
    // With eight anchors, slot 9 is two spacings to the right of anchor 7. Up to slot 7 the added
    // spacing is zero.
    const int anchor = std::min(slot, static_cast<int>(anchors.size()) - 1);
    const Vec3 spacing = anchors[1]->WorldPosition() - anchors[0]->WorldPosition();
    return anchors[anchor]->WorldPosition() + spacing * static_cast<float>(slot - anchor) + Vec3(0, TileYOffset, 0);
}

int UIView_Tank::SlotOf(const TileData* tile) const {
    return static_cast<int>(std::ranges::find(_tiles, tile) - _tiles.begin());
}

} // namespace zolvane
