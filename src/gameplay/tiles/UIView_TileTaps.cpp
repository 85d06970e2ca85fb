// The part of UIView_Tile that answers taps.
#include "framework/audio/AudioData.h"
#include "framework/device/HapticSystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

namespace {

/// From the tile to the message that says why it is locked.
constexpr Vec3 kTileFeedbackOffset{0, 50, 0};

constexpr const char* kTapBlockedTileSound = "tile_blocked";
constexpr const char* kSelectSound = "tile_select";

} // namespace

// The null test must stay first: AcceptsInput and IsBlockedByForcedClick use _tile without a check
// of their own.
bool UIView_Tile::BlockClick() const {
    const TileData* tile = Tile();
    return !tile || !tile->IsInteractable() || tile->IsMerged() || _mover.IsMoving() || !AcceptsInput() ||
           IsBlockedByForcedClick();
}

bool UIView_Tile::AcceptsInput() const {
    const InputsHandler& inputs = _references.inputsHandler;
    return _tile->IsClickable() && !inputs.GameplayBlocked() && !inputs.IsPointerOverDebug();
}

// While the board has a tile to force, every other tile is blocked. A floating item is blocked in
// any case, even if it is forced itself.
bool UIView_Tile::IsBlockedByForcedClick() const {
    return _tile->IsFloatingItem() ||
           (!_tile->IsForcedClick() && _references.boardManager.GetBoardData().HasAnyTileToForceClick());
}

// Remembers whether the press began on a tile that could be taken. A press that starts while the
// tile is moving does not count, even if the tile has come to rest by the release.
void UIView_Tile::OnPointerDown() {
    _isClicking = !BlockClick();
}

void UIView_Tile::OnPointerUp() {
    // Cleared before any return, so that one press can never serve two releases.
    const bool wasClicking = std::exchange(_isClicking, false);
    const TileData* tile = Tile();
    if (!tile)
        return;
    // Asked first, since BlockClick is true for every floating item and the tap would otherwise
    // get no answer.
    if (tile->IsFloatingItem())
        Wobble({});
    // A locked tile accepts no press, and is owed its feedback all the same.
    else if (tile->IsInteractable() ? wasClicking && !BlockClick() : AcceptsInput())
        OnTileClicked();
}

// Tells a locked tile from a free one. A free tile tapped while the tank is full gets no sound, no
// haptic and no signal.
void UIView_Tile::OnTileClicked() {
    const BoardData& board = _references.boardManager.GetBoardData();
    if (!_tile->IsInteractable()) {
        if (_references.selectedTileIdVariable.Value() >= 0)
            _references.selectedTileIdVariable.SetValue(BoardManager::kNoTile);
        Wobble(board.GetTilesFeedbackTypes({_tile}));
        AudioData(kTapBlockedTileSound).Play();
        _references.hapticSystem.Play(HapticPreset::MediumImpact);
    } else if (!board.IsTankFull()) {
        _references.hapticSystem.Play(HapticPreset::LightImpact);
        AudioData(kSelectSound).Play();
        // The tile is not forced into the tank, and the model is to tell the views.
        OnClicked.Invoke(*this, false, true);
    }
}

void UIView_Tile::Wobble(const std::vector<TileFeedbackType>& tileFeedbackTypes) {
    const TileData* tile = Tile();
    if (!tile || _mover.IsMoving())
        return;
    _mover.Wobble();
    _references.boardManager.ShowTileFeedback(*tile, tileFeedbackTypes,
                                              GetNode().LocalPosition() + kTileFeedbackOffset);
}

} // namespace zolvane
