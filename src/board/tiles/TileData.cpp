/*
 * Changes the state of one tile and tells its listeners. Setters that raise an event store the new
 * value first, so a listener that reads the tile back sees the new state. The view requests
 * further down store nothing and only pass their arguments on. A simulation copy starts with no
 * listeners and no blockers, so playing moves on it does not reach the view of the tile it came
 * from.
 */
#include "board/tiles/TileData.h"

#include <algorithm>

namespace zolvane {

TileData::TileData(const TileData& tile) : _state(SimulationState(tile)) {}

// The version goes back to 0, so the next blocker list makes it 1 again. Anything kept from before
// the reset under version 1 would then look current and has to be dropped with it.
void TileData::ResetToCopyOf(const TileData& tile) {
    _state = SimulationState(tile);
    _topBlockers.clear();
    _areTopBlockersKnown = false;
    _topBlockersVersion = 0;
    _isTutorial = false;
    _freezeAnimationDelay = kDefaultFreezeAnimationDelay;
}

// Fields not named here take the defaults of `TileState`: a copied tank tile reports slot 0, and
// `topFree`, `leftFree` and `rightFree` are false until they are worked out for the copy.
TileState TileData::SimulationState(const TileData& tile) {
    return {.id = tile.ID(),
            .value = tile.Value(),
            .type = tile.Type(),
            .effect = tile.Effect(),
            .cell = tile.GridPosition(),
            .location = tile.Location(),
            .isFaceUp = tile.IsFaceUp(),
            .isInteractable = tile.IsInteractable(),
            .isSelected = tile.IsSelected(),
            .isHighlighted = tile.IsHighlighted(),
            .isMerged = tile.IsMerged(),
            .freezeValue = tile.FreezeValue()};
}

void TileData::Initialize(TileType type, int value) {
    _state.type = type;
    _state.value = value;
}

// Effect and freeze value stay as they were. Since this turns the tile face up, a memory effect
// has to be set afterwards for its face to be hidden.
void TileData::Initialize(Vec3Int gridPosition) {
    SetPositionOnLayer(gridPosition);
    SetFaceUp(true);
    _state.topFree = _state.leftFree = _state.rightFree = true;
    SetHighlighted(false);
    SetInteractable(true);
    _state.isMerged = false;
    _state.isClickable = true;
    _state.isAdventure = false;
    _state.location = TileLocation::Board;
}

void TileData::SetEffectType(TileEffect effect) {
    _state.effect = effect;
    if (effect == TileEffect::Firework)
        Initialize(TileType::Firework, 1);
    else if (effect == TileEffect::Memory)
        SetFaceUp(false);
    else if (effect == TileEffect::Frozen)
        _state.freezeValue = kFullFreeze;
}

void TileData::SetHighlighted(bool highlighted) {
    // Cleared before the event, so highlight listeners already find the forced click gone.
    if (_state.isHighlighted && !highlighted)
        _state.isForcedClick = false;
    Change(_state.isHighlighted, highlighted, OnHighlightedStateChanged);
}

void TileData::SetTopBlockers(const TileList& blockers) {
    // The flag tells "no blockers" from "not worked out yet": a first empty list still counts as a
    // change and moves the version from 0 to 1. Lists are compared in order, so the same blockers
    // in another order count as a change too.
    if (_areTopBlockersKnown && _topBlockers == blockers)
        return;
    _topBlockers = blockers;
    _areTopBlockersKnown = true;
    ++_topBlockersVersion;
}

void TileData::SetFreezeValue(int value) {
    value = std::max(value, 0);
    if (std::exchange(_state.freezeValue, value) != value)
        OnFreezeValueChanged.Invoke();
    // Put back even when the value did not change, so a delay from `RemoveFreeze` lasts for one
    // call. Removing 1 from 4 with a delay of 0.2 s lets listeners see 3 and 0.2 s; afterwards the
    // delay is 0.5 s again.
    _freezeAnimationDelay = kDefaultFreezeAnimationDelay;
}

void TileData::RemoveFreeze(int value, Seconds animationDelay) {
    _freezeAnimationDelay = animationDelay;
    SetFreezeValue(FreezeValue() - value);
}

void TileData::SetPosition(Vec3 position, bool local, Seconds duration) const {
    OnPositionChanged.Invoke(position, local, duration);
}

void TileData::SetBoardPosition(Vec3 position, Seconds duration, bool byUndo) const {
    OnBoardPositionChanged.Invoke(position, duration, byUndo);
}

// `onComplete` is handed to the listeners and not called here, so without a listener it does not
// run.
void TileData::SetTankPosition(Vec3 position, float scale, float moveSpeed,
                               const std::function<void()>& onComplete) const {
    OnTankPositionChanged.Invoke(position, scale, moveSpeed, onComplete);
}

void TileData::SetTileOffset(Vec3 offset, Seconds duration) const {
    OnTileOffsetChanged.Invoke(offset, duration);
}

void TileData::SetScale(Vec3 scale, Seconds duration) const {
    OnScaleChanged.Invoke(scale, duration);
}

void TileData::SetRotation(Vec3 eulerAngles, Seconds duration) const {
    OnRotationChanged.Invoke(eulerAngles, duration);
}

void TileData::SetShadow(const TileShadow& shadow, Seconds duration) const {
    OnShadowChanged.Invoke(shadow, duration);
}

void TileData::SetSecondShadow(bool enabled, Seconds duration) const {
    OnSecondShadowChanged.Invoke(enabled, duration);
}

void TileData::SetOutline(bool enabled, Seconds duration) const {
    OnOutlineChanged.Invoke(enabled, duration);
}

void TileData::SetOpacity(float opacity, Seconds duration, bool secondShadow, bool outline) const {
    OnOpacityChanged.Invoke(opacity, duration, secondShadow, outline);
}

void TileData::SetIgnoreRayCast(bool ignore) const {
    OnIgnoreRayCastChanged.Invoke(ignore);
}

} // namespace zolvane
