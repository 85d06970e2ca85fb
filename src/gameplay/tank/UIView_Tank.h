#pragma once

#include "board/tiles/TileData.h"
#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "framework/audio/AudioData.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <vector>

namespace zolvane {

class BoardManager;
class CanvasGroup;
class GameplayManager;
class Graphic;
class MatchEffectPool;
class ParticleEmitter;

/// The row of slots that tapped tiles fly into. It replays what the model has already decided, so its row may hold
/// tiles that the model has matched, until they have landed and their match has played.
class UIView_Tank final : public UIBehaviour_Component {
public:
    static constexpr float TileScale = 45;
    /// How far above its anchor a tile sits, in the world.
    static constexpr float TileYOffset = 0.1f;
    static constexpr Seconds TileDisappearDuration = 300ms;

    struct Parts {
        Color dangerousTileColor;
        /// These two have an entry for each of the eight slots, from the left.
        std::vector<Graphic*> lastTileImages;
        std::vector<Node*> tilePositions;
        Node& extraSlot;
        Node& extraSlotButton;
        CanvasGroup& extraSlotGroup;
        CanvasGroup& extraSlotButtonGroup;
        ParticleEmitter& extraSlotParticles;
        Node& greatJobView;
        MatchEffectPool& matchVFXPool;
    };

    UIView_Tank(Node& node, Parts parts, BoardManager& boardManager, GameplayManager& gameplayManager);

    /// With `force` even into a full row.
    void StoreTile(TileData& tileData, bool force, bool updateVisual);
    void RemoveTile(int id);
    /// Seats the tiles that the model has in its tank.
    void RestoreTiles();
    void Reset();

    bool CanStoreTiles() const { return CanStoreTileCount(1); }
    bool CanStoreTileCount(int count) const;
    bool HasFeatureTiles() const;
    bool HasTiles() const { return !_tiles.empty() || HasAnimatedTiles(); }
    bool HasAnimatedTiles() const { return !_animatedTiles.empty(); }
    /// From left to right.
    const TileList& Tiles() const { return _tiles; }

    void AddExtraSlot();
    void ReloadExtraSlotView();
    /// Where the button that offers the extra slot goes.
    Node& ExtraSlotButton() const { return _parts.extraSlotButton; }

    /// Starts the danger pulse when one slot is left, and stops it otherwise.
    void CheckDangerousTile();
    /// Pulses every free slot.
    void AnimateLastTiles();
    /// The tutorial's bubble over the free slots.
    void SetMessageState(bool state);

private:
    // The row: UIView_Tank.cpp
    Task<> CheckTank();
    TileList FindLandedMatch() const;
    void MatchTiles(const TileList& selectedTiles);
    void CloseRow(int firstSlot);
    void ShiftTiles(int firstSlot);
    void OnTileLanded(TileData& tile);
    void SetTankPosition(const TileData& tile, int position, const std::function<void()>& callback = {}) const;
    Vec3 SlotPosition(int slot) const;
    int SlotOf(const TileData* tile) const;

    // The slots: UIView_TankSlots.cpp
    void StopDangerPulse();

    Parts _parts;
    BoardManager& _boardManager;
    GameplayManager& _gameplayManager;
    AudioData _matchSFX{"tank_match"};
    AudioData _landingSFX{"tile_select_second", 60ms};
    Color _originalTileColor;

    /// A tile's index is its slot.
    TileList _tiles;
    /// A tile is in here once for each flight, slide or shrinking that it has not finished.
    TileList _animatedTiles;
    bool _animatingDangerousTiles = false;
};

} // namespace zolvane
