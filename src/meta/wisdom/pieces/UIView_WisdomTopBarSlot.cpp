/*
 * Keeps the top bar's slot showing either the level text or the piece that the current level
 * carries. CheckWisdomTileCollected sets the look from the board's data without animation. During
 * a collection, CrossFadeLevelWisdomTile first hides the slot's piece and brings in its
 * background, and OnWisdomTileCollected then shows the piece with a hop as the flying tile lands.
 */
#include "meta/wisdom/pieces/UIView_WisdomTopBarSlot.h"

#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "gameplay/board/BoardManager.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/pieces/UIView_WisdomProgressItem.h"

namespace zolvane {

namespace {

constexpr Seconds kSlotCrossFade = 250ms;
constexpr Seconds kSlotHopTime = 100ms;
constexpr float kSlotHopHeight = 25;

} // namespace

void UIView_WisdomTopBarSlot::Activated() {
    UIBehaviour_Component::Activated();
    _boardManager.SubscribeDataChanged(this, &UIView_WisdomTopBarSlot::OnBoardChanged);
    // Subscribing reports only later changes, so the present state is drawn by hand.
    OnBoardChanged();
}

void UIView_WisdomTopBarSlot::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _boardManager.UnsubscribeDataChanged(this, &UIView_WisdomTopBarSlot::OnBoardChanged);
}

void UIView_WisdomTopBarSlot::CheckWisdomTileCollected(bool forceReload) {
    if (_boardManager.ActiveGameType() != GameType::Progression)
        return;
    Node& pieceView = _parts.wisdomTileView.GetNode();
    const TileData* tile = _boardManager.GetBoardData().WisdomChallengeTile();
    // The piece is on its way here, and its presentation will show it.
    if (!forceReload && tile && !pieceView.IsActive())
        return;

    // Without a tile or a record, or with a piece already collected, the slot falls back to the
    // level text.
    const WisdomPiece* piece = tile ? _handler.GetTile(tile->Value()) : nullptr;
    const bool show = piece && !piece->IsCollected;
    if (!show)
        CompleteWisdomTileAnimations();
    _parts.levelTextView.alpha = show ? 0 : 1;
    _parts.wisdomTileBackgroundView.color = kWhite.WithAlpha(show ? 1 : 0);
    pieceView.SetActive(show);
    if (show)
        _parts.wisdomTileView.Initialize(_handler.DarkIcon(), piece);
}

void UIView_WisdomTopBarSlot::CrossFadeLevelWisdomTile() {
    Sequence(*this)
        .Append(Tween::Fade(_parts.levelTextView, 0, kSlotCrossFade))
        .Join(Tween::Tint(_parts.wisdomTileBackgroundView, kWhite, kSlotCrossFade));
    // The hidden piece also marks the flight as under way: a reload that is not forced leaves the
    // slot alone until the piece is active again.
    _parts.wisdomTileView.GetNode().SetActive(false);
}

void UIView_WisdomTopBarSlot::OnWisdomTileCollected() {
    Node& pieceView = _parts.wisdomTileView.GetNode().SetActive(true);
    // Rises to 25 and returns to 0 in 200 ms, so the piece must rest at a local y of 0.
    Sequence(*this)
        .Append(Tween::LocalMoveY(pieceView, kSlotHopHeight, kSlotHopTime))
        .Append(Tween::LocalMoveY(pieceView, 0, kSlotHopTime));
}

void UIView_WisdomTopBarSlot::CompleteWisdomTileAnimations() {
    // Reaches both sequences above because they are created on this component.
    Tween::CompleteAll(*this);
}

} // namespace zolvane
