/*
 * Presents a matched piece and gives the match back to the board, which waits for HandBackMatch on
 * every route. WisdomChallengeTileCollected chooses between a note for a duplicate and a flight to
 * the top bar for a new piece, with a full message first when nothing has been collected yet. The
 * flight works on _currentTile, which also tells CleanUp whether there is anything to undo. The
 * coroutines are tied to the board's scope, and CleanUp listens for the board's end.
 */
#include "meta/wisdom/pieces/UIView_WisdomTileCollectedMessage.h"

#include "engine/core/Waits.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/look/Label.h"
#include "framework/look/Sounds.h"
#include "framework/ui/UISystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/UIView_Tile.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/pieces/UIView_DuplicateTileMessage.h"
#include "meta/wisdom/pieces/UIView_WisdomProgressItem.h"
#include "meta/wisdom/pieces/UIView_WisdomTopBarSlot.h"

namespace zolvane {

namespace {

constexpr Vec3 kTileFirstRotation{20, 13, -15};
constexpr float kBaseFlareSize = 0.9f;
constexpr float kLandedFlareSize = 0.07f;
const TileShadow kPresentedTileShadow{{-0.6f, 0.55f, 2.28f}, {1.2f, 0.9f}};
constexpr float kShortFlightScale = 100;
constexpr Vec3 kDuplicateNoteOffset{0, 1, 0};

constexpr Seconds kTileDressTime = 200ms;
constexpr Seconds kTileTiltTime = 400ms;
constexpr Seconds kPresentFlightTime = 2s;
constexpr Seconds kMessageInputDelay = 1500ms;
constexpr Seconds kSlotFlightTime = 750ms;
constexpr Seconds kSlotCrossFadeDelay = 450ms;
constexpr Seconds kDuplicateNoteStay = 1500ms;

/// Straight across the screen, at the depth it has.
Tween FlyLevel(Node& node, const Node& target, Seconds duration) {
    // Only x and y come from the target. The node keeps its own z, so its order in depth does not
    // change on the way.
    return Tween::Move(node, {Vec2(target.WorldPosition()), node.WorldPosition().z}, duration);
}

} // namespace

UIView_WisdomTileCollectedMessage::UIView_WisdomTileCollectedMessage(Node& node, const References& references,
                                                                     const Parts& parts)
    : Component(node), _references(references), _parts(parts) {
    references.boardManager.OnBoardEnded.Subscribe(this, &UIView_WisdomTileCollectedMessage::CleanUp);
}

void UIView_WisdomTileCollectedMessage::WisdomChallengeTileCollected(int tileId) {
    UIView_Tile* view = _references.boardManager.BoardView().GetTileView(tileId);
    if (!view) {
        // With no view there is nothing to animate, but the match still has to be resolved.
        HandBackMatch();
        return;
    }
    const WisdomPiece* piece = _references.handler.GetTile(view->Tile()->Value());
    if (piece && piece->IsCollected)
        ShowDuplicateAnimation(*view);
    else
        ShowNewPieceAnimation(*view);
}

// Leaves _currentTile null, so CleanUp has nothing to undo if the board ends during the note.
Task<> UIView_WisdomTileCollectedMessage::ShowDuplicateAnimation(UIView_Tile& view) {
    co_await EndsWith(_references.boardManager.BoardScope());
    _parts.duplicateTileView.ShowMessage(view.GetNode().WorldPosition() + kDuplicateNoteOffset);
    co_await Delay(kDuplicateNoteStay);
    HandBackMatch();
}

Task<> UIView_WisdomTileCollectedMessage::ShowNewPieceAnimation(UIView_Tile& view) {
    co_await EndsWith(_references.boardManager.BoardScope());
    _currentTile = &view;
    // Tweens left from the match would fight the flight for the same transform.
    Tween::KillAll(view.GetNode());
    view.SetTutorialOverlay(true);
    const TileData& tile = *view.Tile();
    tile.SetShadow(kPresentedTileShadow, 0s);
    tile.SetOutline(false, kTileDressTime);
    tile.SetSecondShadow(false, kTileDressTime);
    tile.SetOpacity(1, kTileDressTime, false, false);

    const WisdomPiece* piece = _references.handler.GetTile(tile.Value());
    // A tile without a piece record takes the short flight too, since the message needs to know
    // whether the piece is rare.
    if (piece && _references.handler.TotalTilesCollected() == 0) {
        OpenMessage(piece->IsRare);
        PresentTile();
        co_await Delay(kMessageInputDelay);
        // The flag is false until now, so a tap in the first 1.5 s changes nothing and is not
        // remembered. The next tap clears it and ends the wait below.
        _inputEnabled = true;
        // The level must go on even if something else has closed the message.
        UIStateBase& state = _references.state;
        co_await Until([this, &state] { return !_inputEnabled || !state.GetSystem().ContainsState(state); });
    } else {
        // The short flight skips PresentTile, so the tile gets its starting size here and shrinks
        // or grows to the slot's scale from there.
        view.GetNode().SetLocalScale(kShortFlightScale);
    }
    co_await FinishNewPieceAnimation();
}

void UIView_WisdomTileCollectedMessage::OpenMessage(bool isRare) {
    _references.state.Activate();
    _parts.descriptionView.Say(isRare ? "rare_piece_found" : "new_piece_found");
    _parts.descriptionStarsView.SetActive(isRare);
    _parts.canvasGroup.alpha = 0;
    Tween::Fade(_parts.canvasGroup, 1, 1200ms).SetDelay(300ms);
    _parts.tapToContinueView.color.a = 0;
    // The hint appears half a second after taps begin to count.
    Tween::Fade(_parts.tapToContinueView, 1, 300ms).SetDelay(2s);
    PlaySound("wisdom_new_tile_1");
}

void UIView_WisdomTileCollectedMessage::PresentTile() {
    const Node& end = _parts.tileEndPosition;
    Node& tile = _currentTile->GetNode();
    FlyLevel(tile, end, kPresentFlightTime).SetEase(Ease::OutQuint);
    Tween::Scale(tile, end.LocalScale(), kPresentFlightTime).SetEase(Ease::OutQuint);
    Tween::Rotate(_currentTile->Body().block, kTileFirstRotation, kTileTiltTime);
    // Starts when the tilt ends, at the same 13 degrees, so the two join without a jump. It
    // reaches 360 at 1.4 s, before the message can be dismissed at 1.5 s.
    TurnTile(kTileFirstRotation.y, 360, 1s, kTileTiltTime);

    Node& flare = _parts.flareView;
    // Placed where the tile is now and sent along the same path with the same easing, so the two
    // stay together.
    flare.SetActive(true).SetWorldPosition(tile.WorldPosition()).SetLocalScale(0);
    Tween::Scale(flare, kBaseFlareSize, kTileTiltTime).SetEase(Ease::InCubic);
    FlyLevel(flare, end, kPresentFlightTime).SetEase(Ease::OutQuint);
}

void UIView_WisdomTileCollectedMessage::TurnTile(float fromY, float toY, Seconds duration, Seconds delay) {
    Node& body = _currentTile->Body().block;
    // Sets all three angles on each step, so x and z hold the tilt while y turns. On the short
    // flight, which had no tilt, the first step also puts the tile into it.
    const auto turn = [&body](float y) { body.SetLocalEuler({kTileFirstRotation.x, y, kTileFirstRotation.z}); };
    Tween::Value(body, fromY, toY, duration, turn).SetEase(Ease::OutCubic).SetDelay(delay);
}

Task<> UIView_WisdomTileCollectedMessage::FinishNewPieceAnimation() {
    co_await EndsWith(_references.boardManager.BoardScope());
    UIView_WisdomProgressItem& slot = _parts.topBar.WisdomTileView();
    Tween::KillAll(_parts.canvasGroup);
    Tween::Fade(_parts.canvasGroup, 0, kSlotFlightTime / 2);
    const auto land = [&slot](Node& node, float scale) {
        // The opening flight lasts 2 s but can be cut short after 1.5 s, so it has to be stopped
        // before the new one starts.
        Tween::KillAll(node);
        FlyLevel(node, slot.GetNode(), kSlotFlightTime);
        Tween::Scale(node, scale, kSlotFlightTime);
    };
    land(_currentTile->GetNode(), slot.GetNode().LocalScale().x);
    land(_parts.flareView, kLandedFlareSize);
    // Turns back from 360 to 0 in about 563 ms, ahead of the landing at 750 ms.
    TurnTile(360, 0, kSlotFlightTime * 0.75f, 0s);
    PlaySound("wisdom_new_tile_2");

    co_await Delay(kSlotCrossFadeDelay);
    // The slot fades over from 450 to 700 ms, so its background is ready when the tile lands.
    _parts.topBar.CrossFadeLevelWisdomTile();
    co_await Delay(kSlotFlightTime - kSlotCrossFadeDelay);

    // The slot is dressed before it is shown, and while _currentTile is still set, because CleanUp
    // clears it.
    slot.Initialize(_references.handler.DarkIcon(), _references.handler.GetTile(_currentTile->Tile()->Value()));
    _parts.topBar.OnWisdomTileCollected();
    // The message closes first, because the match may open the next popup or screen.
    CleanUp();
    HandBackMatch();
}

void UIView_WisdomTileCollectedMessage::CleanUp() {
    // Taking the pointer and clearing it in one step makes a second call do nothing. That matters
    // because both the end of the flight and the end of the board call this.
    UIView_Tile* view = std::exchange(_currentTile, nullptr);
    if (!view)
        return;
    Tween::KillAll(view->Body().block);
    view->Body().block.SetLocalEuler({});
    view->SetTutorialOverlay(false);
    Tween::KillAll(_parts.flareView.SetActive(false));
    Tween::KillAll(_parts.tapToContinueView);
    // Also releases the wait for a tap if the message is closed from elsewhere.
    _inputEnabled = false;

    UIStateBase& state = _references.state;
    // Going back applies only while the message is on top. Otherwise it is taken out by itself,
    // and the state above it stays.
    if (state.IsCurrent())
        state.GetSystem().OnBack();
    else
        state.GetSystem().RemoveStateIfExists(state);
}

// Collects the tiles from the board's data rather than from _currentTile, which is already null by
// the time the flight gets here. The tiles jump to the stock position first, so the match resolves
// there and not where the flight left them.
void UIView_WisdomTileCollectedMessage::HandBackMatch() {
    BoardManager& boardManager = _references.boardManager;
    TileList tiles = boardManager.GetBoardData().Tiles();
    std::erase_if(tiles, [](const TileData* tile) { return !tile->IsWisdomChallenge(); });
    for (const TileData* tile : tiles)
        tile->SetPosition(boardManager.BoardView().StockPosition(), false, 0s);
    boardManager.OnTilesMatched(tiles);
}

} // namespace zolvane
