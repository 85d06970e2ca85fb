/*
 * Runs the deal-in, the direct match and the mash as timed sequences of calls on the tiles. The
 * two long ones are coroutines that first tie themselves to the board's scope, so they do not go
 * on after their board. Shuffle puts the tiles at their entry points and starts an overlapping
 * Land for each. Both kinds of match end in HandOnMatch, but the mash can be called off on the way
 * and then reports that instead.
 */
#include "gameplay/tiles/TileAnimationsHandler.h"

#include "engine/core/Waits.h"
#include "framework/device/HapticSystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/effects/MatchEffectPool.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/tiles/DealOrder.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

namespace {

// The deal-in
constexpr const char* kDealProcess = "shuffle";
constexpr Seconds kDealDelay = 300ms;
constexpr int TileConcurrentMovements = 2;
constexpr Seconds MillisBetweenTileMovements = 4ms;
constexpr Seconds TimeForTileToReachSpawn = 100ms;
constexpr Seconds TileRotationDelay = 40ms;
constexpr Seconds TimeForTilesToRotate = 60ms;
constexpr Seconds TimeForSecondShadowToFadeIn = 30ms;
constexpr float ZScalingFactor = 0.5f;

// For tiles that still stand on edge at one of the four sides. Land changes them to
// kDefaultShadows while the tile turns flat.
const TileShadow kTopShadows{{0, 1.3f, -0.4f}, {0.86f, 0.9f}};
const TileShadow kBottomShadows{{0, -1.75f, 0.375f}, {0.9f, 0.9f}};
const TileShadow kLeftShadows{{-0.835f, 0.18f, -0.05f}, {1.14f, 0.61f}};
const TileShadow kRightShadows{{1.55f, 0.35f, -0.08f}, {1.14f, 0.61f}};

// The direct match
constexpr Seconds kVanishDuration = 300ms;
constexpr Seconds kMatchEffectDuration = 1s;

// The mash
constexpr Seconds TimeToMoveToExtremities = 200ms;
constexpr Seconds TimeToWaitBeforeMash = 40ms;
constexpr Seconds TimeToMoveFurther = 120ms;
constexpr Seconds TimeToMash = 80ms;
constexpr Seconds TileFadeDuration = 120ms;
constexpr Seconds kMashEffectDuration = 2s;
constexpr float MashOffset = 0.75f;
constexpr float kMashRunUp = 1.5f;
constexpr float kMashDepth = 95;
constexpr std::string_view kEffectTilesTutorial = "effect_tiles";

struct Entry {
    /// In the tiles container.
    Vec3 position;
    /// Added in the world, so that tiles that enter along one line do not pass through each other.
    float depth;
    Vec3 rotation;
    TileShadow shadow;
};

Entry EntryOf(const BoardManager& boardManager, const TileData& tile) {
    const UIView_Board& view = boardManager.BoardView();
    const Vec3 target = boardManager.GetPositionByGridPosition(tile.GridPosition());
    // Tiles from the top or bottom take their depth from the column, those from the sides from the
    // row. Column 4 gives -0.5 * 4 = -2 times the tile's thickness, so neighbours on one entry
    // line differ.
    const Vec2 depth = -ZScalingFactor * BoardData::TileSize.z * Vec2(tile.GridPosition());
    // Grid positions count half tiles. On a grid of 8 x 10, cell (8, 18) is tile (4, 9) with a
    // rise of 5; 9 is above both diagonals, so it comes from the top. Cell (8, 10) lies on both
    // and falls to the default, the bottom.
    switch (DealSideOf(tile.GridPosition(), boardManager.GetBoardData().GridSize)) {
    case DealSide::Top:
        return {{target.x, view.SpawnTop().y, 0}, depth.x, {90, 0, 0}, kTopShadows};
    case DealSide::Right:
        return {{view.SpawnRight().x, target.y, depth.y}, depth.y, {0, -90, 0}, kRightShadows};
    case DealSide::Left:
        return {{view.SpawnLeft().x, target.y, depth.y}, depth.y, {0, 90, 0}, kLeftShadows};
    default:
        return {{target.x, view.SpawnBottom().y, depth.x}, depth.x, {-90, 0, 0}, kBottomShadows};
    }
}

void PutAtEntry(const BoardManager& boardManager, const TileData& tile) {
    const Entry entry = EntryOf(boardManager, tile);
    // Unseen until its turn: a window wider or taller than the stage shows the entry points.
    tile.SetScale(Vec3(0), 0s);
    tile.SetPosition(entry.position, true, 0s);
    // Has to follow SetPosition, since it adds to the place set there.
    tile.AddPosition.Invoke({0, 0, entry.depth}, false, 0s);
    tile.SetRotation(entry.rotation, 0s);
    tile.SetShadow(entry.shadow, 0s);
    tile.SetSecondShadow(false, 0s);
    tile.SetOutline(false, 0s);
}

} // namespace

TileAnimationsHandler::TileAnimationsHandler(const HapticSystem& hapticSystem, InputsHandler& inputsHandler,
                                             SimpleEvent& onDeactivateHighlightEvent)
    : _hapticSystem(hapticSystem), _inputsHandler(inputsHandler),
      _onDeactivateHighlightEvent(onDeactivateHighlightEvent) {}

Task<> TileAnimationsHandler::Shuffle(BoardManager& boardManager, std::function<void()> onCompleted) {
    co_await EndsWith(boardManager.BoardScope());
    {
        // Lasts to the end of this block, so input is released before onCompleted runs.
        const ScopedProcess hold = _inputsHandler.Hold(kDealProcess);
        co_await Delay(kDealDelay);
        _tilesDistributedAudioData.Play();

        const BoardData& board = boardManager.GetBoardData();
        for (const TileData* tile : board.StockTiles()) {
            tile->SetScale(Vec3(boardManager.GetTileScale()), 0s);
            tile->SetPosition(boardManager.BoardView().StockPosition(), false, 0s);
        }
        const TileList tiles = InDealOrder(board.BoardTiles());
        // All tiles go to their entry points before the first one lands; they wait there at scale
        // zero.
        for (const TileData* tile : tiles)
            PutAtEntry(boardManager, *tile);

        int started = 0;
        for (const TileData* tile : tiles) {
            // Not awaited, so that the flights overlap.
            Land(boardManager, *tile);
            // Tiles start in pairs, 4 ms apart: 100 tiles take 50 waits, or 200 ms in nominal
            // time. An odd last tile starts without a wait or a haptic tick of its own.
            if (++started % TileConcurrentMovements == 0) {
                _hapticSystem.Play(HapticPreset::LightImpact);
                co_await Delay(MillisBetweenTileMovements);
            }
        }
        // Gives the last tile time for its flight. Its outline is still fading in when the hold
        // ends.
        co_await Delay(TimeForTileToReachSpawn);
    }
    if (onCompleted)
        onCompleted();
}

// Counted from its start, the flight takes 100 ms, the turn runs from 40 to 100, the second shadow
// fades in from 70 to 100 and the outline from 100 to 130. A change to one of these times moves
// the steps after it.
Task<> TileAnimationsHandler::Land(BoardManager& boardManager, const TileData& tile) {
    co_await EndsWith(boardManager.BoardScope());
    tile.SetScale(Vec3(boardManager.GetTileScale()), 0s);
    tile.SetBoardPosition(boardManager.GetPositionByGridPosition(tile.GridPosition()), TimeForTileToReachSpawn, false);
    co_await Delay(TileRotationDelay);
    tile.SetRotation({}, TimeForTilesToRotate);
    tile.SetShadow(kDefaultShadows, TimeForTilesToRotate);
    co_await Delay(TimeForSecondShadowToFadeIn);
    tile.SetSecondShadow(true, TimeForSecondShadowToFadeIn);
    co_await Delay(TimeForSecondShadowToFadeIn);
    tile.SetOutline(true, TimeForSecondShadowToFadeIn);
}

// Does not wait for the animation: the tiles are handed on in the same call, while they still
// shrink. By then each is already in the stock and ignores ray casts.
void TileAnimationsHandler::MatchTiles(BoardManager& boardManager, TileList tiles) {
    for (TileData* tile : tiles) {
        tile->SetIgnoreRayCast(true);
        tile->SetScale(Vec3(0), kVanishDuration);
        tile->SetLocation(TileLocation::Stock);
        PlayMatchTilesAnimation(boardManager, boardManager.BoardView().GetTilePosition(*tile), kMatchEffectDuration);
    }
    PlayMatchFeedback();
    boardManager.HandOnMatch(tiles);
}

Task<> TileAnimationsHandler::PlayMatchTilesAnimation(const BoardManager& boardManager, Vec3 position,
                                                      Seconds duration) {
    return boardManager.BoardView().MatchEffects().Play(position, duration);
}

void TileAnimationsHandler::PlayMatchFeedback() const {
    _matchTilesAudioData.Play();
    _hapticSystem.Play(HapticPreset::LightImpact);
}

// One tile is enough to cancel, since the pair can no longer be matched.
bool TileAnimationsHandler::IsMatchAnimationCancelled(const UIView_Tile& left, const UIView_Tile& right) {
    return left.Tile()->IsOnBoard() || right.Tile()->IsOnBoard();
}

// Neither tile may be on the board at the start, or the first check calls the mash off. It ends in
// OnTilesMatchCancelled or HandOnMatch, not in both, and in neither if the board's scope ends
// first.
Task<> TileAnimationsHandler::MashTiles(BoardManager& boardManager, UIView_Tile& first, UIView_Tile& second) {
    co_await EndsWith(boardManager.BoardScope());
    // Stays empty except on the tutorial board. There it holds input until the coroutine ends,
    // whichever way it leaves.
    std::unique_ptr<ScopedProcess> hold;
    if (boardManager.GetBoardData().TutorialId == kEffectTilesTutorial) {
        _onDeactivateHighlightEvent.Invoke();
        hold.reset(new ScopedProcess(_inputsHandler.Hold(std::string(kEffectTilesTutorial))));
    }

    const Vec3 firstPosition = first.GetNode().WorldPosition();
    const Vec3 secondPosition = second.GetNode().WorldPosition();
    // For a daily challenge the value decides, and the tile with value 1 goes left wherever it
    // lies. Otherwise the smaller x goes left; at equal x that is the second tile.
    const bool firstIsLeft =
        first.Tile()->IsDailyChallenge() ? first.Tile()->Value() == 1 : firstPosition.x < secondPosition.x;
    const UIView_Tile& left = firstIsLeft ? first : second;
    const UIView_Tile& right = firstIsLeft ? second : first;
    const TileList pair{left.Tile(), right.Tile()};
    for (TileData* tile : pair) {
        tile->SetIgnoreRayCast(true);
        tile->SetInteractable(true);
    }

    const Vec3 middle(Vec2(firstPosition + secondPosition) / 2.0f, kMashDepth);
    const float width = BoardData::TileBaseSize.x * left.GetNode().WorldScale().x;
    // Moves both tiles to the same distance from the middle and returns the wait for that move.
    // For a width of 60 the three calls below use 60.75, 91.125 and 60.
    const auto spread = [&](float offset, Seconds duration) {
        pair[0]->SetPosition(middle - Vec3(offset, 0, 0), false, duration);
        pair[1]->SetPosition(middle + Vec3(offset, 0, 0), false, duration);
        return Delay(duration);
    };
    // Tells the board about the cancelled pair, so the caller must return at once when this is
    // true. It is asked again after the waits because a tile can go back to the board during any
    // of them.
    const auto giveUp = [&] {
        const bool cancelled = IsMatchAnimationCancelled(left, right);
        if (cancelled)
            boardManager.OnTilesMatchCancelled(pair);
        return cancelled;
    };

    co_await spread(width + MashOffset, TimeToMoveToExtremities);
    co_await Delay(TimeToWaitBeforeMash);
    if (giveUp())
        co_return;
    co_await spread(kMashRunUp * (width + MashOffset), TimeToMoveFurther);
    if (giveUp())
        co_return;
    co_await spread(width, TimeToMash);
    if (giveUp())
        co_return;

    PlayMatchFeedback();
    // The effect runs for 2 s on its own; the coroutine waits just for the 120 ms fade.
    PlayMatchTilesAnimation(boardManager, middle, kMashEffectDuration);
    for (const TileData* tile : pair)
        tile->SetOpacity(0, TileFadeDuration, true, true);
    co_await Delay(TileFadeDuration);
    if (giveUp())
        co_return;
    // The jump is unseen, as both tiles have faded out by now.
    for (const TileData* tile : pair)
        tile->SetPosition(tile->IsWisdomChallenge() ? middle : boardManager.BoardView().StockPosition(), false, 0s);
    boardManager.HandOnMatch(pair);
}

} // namespace zolvane
