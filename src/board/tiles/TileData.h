#pragma once

#include "board/tiles/TileShadow.h"
#include "board/tiles/TileState.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

#include <functional>
#include <utility>
#include <vector>

namespace zolvane {

class TileData;

/// Tiles of one board. The board owns them; `BoardData` says for how long.
using TileList = std::vector<TileData*>;

/// So many tiles with one match key make a match.
inline constexpr int kMatchSize = 3;

/// One tile of a board. Its view follows it through the events alone, which are raised at once.
///
/// A grid position is (x, y, layer), with x and y in half tiles and layer 0 at the bottom.
class TileData {
public:
    static constexpr int kFullFreeze = 4;
    static constexpr Seconds kDefaultFreezeAnimationDelay{0.5f};

    TileData() = default;
    TileData(int id, TileType type, int value) : _state{.id = id, .value = value, .type = type} {}
    explicit TileData(const TileState& state) : _state(state) {}
    /// A copy to simulate with. It leaves out the listeners, the blockers, the tank slot and the flags that only the
    /// screen and the tutorial need.
    explicit TileData(const TileData& tile);
    TileData(TileData&&) noexcept = default;
    TileData& operator=(const TileData&) = delete;
    /// Becomes such a copy of the tile again, in place, keeping the memory of its blocker list. It must have no
    /// listeners.
    void ResetToCopyOf(const TileData& tile);

    void Initialize(TileType type, int value);
    /// Puts the tile on the board, face up and free.
    void Initialize(Vec3Int gridPosition);

    const TileState& State() const { return _state; }

    /// Its index among the board's tiles.
    int ID() const { return _state.id; }
    TileType Type() const { return _state.type; }
    /// The face within the type, from 1; for a wisdom tile the piece, from 0.
    int Value() const { return _state.value; }
    int DataId() const { return static_cast<int>(Type()) * kDataIdsPerType + Value(); }
    bool IsSpecialType() const { return zolvane::IsSpecialType(Type()); }
    bool IsFeatureType() const { return zolvane::IsFeatureType(Type()); }
    bool IsWisdomChallenge() const { return Type() == TileType::WisdomChallenge; }
    bool IsDailyChallenge() const { return Type() == TileType::DailyChallenge; }

    TileEffect Effect() const { return _state.effect; }
    bool IsEffectTile() const { return Effect() != TileEffect::Unknown; }
    bool IsFrozenEffect() const { return Effect() == TileEffect::Frozen; }
    bool IsMemoryEffect() const { return Effect() == TileEffect::Memory; }
    bool IsFireworkEffect() const { return Effect() == TileEffect::Firework; }
    bool IsTargetTile() const { return Effect() == TileEffect::Target; }
    bool IsFloatingItem() const { return Effect() == TileEffect::FloatingItem; }
    /// Also gives the tile what the effect starts with: full ice (silently), a hidden face or the firework's face.
    void SetEffectType(TileEffect effect);

    int X() const { return _state.cell.x; }
    int Y() const { return _state.cell.y; }
    int Layer() const { return _state.cell.z; }
    const Vec3Int& GridPosition() const { return _state.cell; }
    void SetPositionOnLayer(Vec3Int gridPosition) { _state.cell = gridPosition; }

    TileLocation Location() const { return _state.location; }
    bool IsOnBoard() const { return Location() == TileLocation::Board; }
    bool IsInStock() const { return Location() == TileLocation::Stock; }
    bool IsInTank() const { return Location() == TileLocation::Tank; }
    void SetLocation(TileLocation location) { _state.location = location; }
    /// Its slot, from the left, while it is in the tank.
    int TankPosition() const { return _state.tankPosition; }
    void SetTankSlot(int tankPosition) { _state.tankPosition = tankPosition; }

    bool IsFaceUp() const { return _state.isFaceUp; }
    void SetFaceUp(bool faceUp) { Change(_state.isFaceUp, faceUp, OnFaceUpStateChanged); }
    bool IsSelected() const { return _state.isSelected; }
    void SetSelected(bool selected) { Change(_state.isSelected, selected, OnSelectedStateChanged); }
    bool IsHighlighted() const { return _state.isHighlighted; }
    /// A tile that loses its highlight is no longer a forced click.
    void SetHighlighted(bool highlighted);
    /// Whether the rules let it be taken now.
    bool IsInteractable() const { return _state.isInteractable; }
    /// A tutorial tile stays interactable, and its listeners hear of every attempt to change that.
    void SetInteractable(bool interactable) {
        if (interactable == _state.isInteractable)
            return;
        _state.isInteractable = _isTutorial || interactable;
        OnInteractableStateChanged.Invoke();
    }

    /// The tutorial switches taps off for single tiles.
    bool IsClickable() const { return _state.isClickable; }
    void SetClickable(bool clickable) { _state.isClickable = clickable; }
    bool IsTutorial() const { return _isTutorial; }
    void SetTutorial(bool tutorial) { _isTutorial = tutorial; }
    /// The tutorial wants this tile tapped.
    bool IsForcedClick() const { return _state.isForcedClick; }
    void SetForcedClick(bool forcedClick) { _state.isForcedClick = forcedClick; }
    /// An objective tile of an adventure level.
    bool IsAdventure() const { return _state.isAdventure; }
    void SetAdventure(bool adventure) { _state.isAdventure = adventure; }
    /// It has left the board and ignores taps.
    bool IsMerged() const { return _state.isMerged; }
    void SetMerged(bool merged) { _state.isMerged = merged; }

    bool TopFree() const { return _state.topFree; }
    void SetTopFree(bool free) { _state.topFree = free; }
    bool LeftFree() const { return _state.leftFree; }
    bool RightFree() const { return _state.rightFree; }
    bool SideFree() const { return LeftFree() || RightFree(); }
    /// The tiles of the nearest layer that covers this one, as the board last worked them out.
    const TileList& TopBlockers() const { return _topBlockers; }
    bool AreTopBlockersKnown() const { return _areTopBlockersKnown; }
    /// Grows each time the blockers change, so that what was worked out from them can be kept until then.
    unsigned TopBlockersVersion() const { return _topBlockersVersion; }
    void SetTopBlockers(const TileList& blockers);

    /// The matches it still takes to thaw the tile.
    int FreezeValue() const { return _state.freezeValue; }
    bool IsFrozen() const { return FreezeValue() > 0; }
    void SetFreezeValue(int value);
    /// While the freeze listeners run, `FreezeAnimationDelay` is the given delay.
    void RemoveFreeze(int value, Seconds animationDelay);
    Seconds FreezeAnimationDelay() const { return _freezeAnimationDelay; }

    // Requests to the tile's view. They change nothing in the model.
    void SetPosition(Vec3 position, bool local, Seconds duration) const;
    void SetBoardPosition(Vec3 position, Seconds duration, bool byUndo) const;
    void SetTankPosition(Vec3 position, float scale, float moveSpeed, const std::function<void()>& onComplete) const;
    void SetTileOffset(Vec3 offset, Seconds duration) const;
    void SetScale(Vec3 scale, Seconds duration) const;
    void SetRotation(Vec3 eulerAngles, Seconds duration) const;
    void SetShadow(const TileShadow& shadow, Seconds duration) const;
    void SetSecondShadow(bool enabled, Seconds duration) const;
    void SetOutline(bool enabled, Seconds duration) const;
    void SetOpacity(float opacity, Seconds duration, bool secondShadow, bool outline) const;
    void SetIgnoreRayCast(bool ignore) const;

    Signal<> OnFaceUpStateChanged;
    Signal<> OnInteractableStateChanged;
    Signal<> OnSelectedStateChanged;
    Signal<> OnHighlightedStateChanged;
    Signal<> OnFreezeValueChanged;
    // These carry the arguments of the request of the same name.
    Signal<Vec3, bool, Seconds> OnPositionChanged;
    Signal<Vec3, Seconds, bool> OnBoardPositionChanged;
    Signal<Vec3, float, float, const std::function<void()>&> OnTankPositionChanged;
    Signal<Vec3, Seconds> OnTileOffsetChanged;
    Signal<Vec3, Seconds> OnScaleChanged;
    Signal<Vec3, Seconds> OnRotationChanged;
    Signal<const TileShadow&, Seconds> OnShadowChanged;
    Signal<bool, Seconds> OnSecondShadowChanged;
    Signal<bool, Seconds> OnOutlineChanged;
    Signal<float, Seconds, bool, bool> OnOpacityChanged;
    Signal<bool> OnIgnoreRayCastChanged;
    /// Delta, local, duration. The tile animations raise it themselves.
    Signal<Vec3, bool, Seconds> AddPosition;

private:
    static constexpr int kDataIdsPerType = 100;

    /// What a copy to simulate with keeps of the tile.
    static TileState SimulationState(const TileData& tile);

    static void Change(bool& flag, bool value, const Signal<>& changed) {
        if (std::exchange(flag, value) != value)
            changed.Invoke();
    }

    TileState _state;
    TileList _topBlockers;
    bool _areTopBlockersKnown = false;
    unsigned _topBlockersVersion = 0;
    bool _isTutorial = false;
    Seconds _freezeAnimationDelay = kDefaultFreezeAnimationDelay;
};

} // namespace zolvane
