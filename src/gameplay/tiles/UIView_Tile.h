#pragma once

#include "board/tiles/TileData.h"
#include "engine/ui/PointerTarget.h"
#include "framework/variables/Variables.h"
#include "gameplay/tiles/TileMover.h"
#include "gameplay/tiles/TilePainter.h"

namespace zolvane {

class BoardManager;
class HapticSystem;
class InputsHandler;
class TileEffects;
class TileHighlightOverlay;

/// The on-screen body of one tile. It decides no rules: it plays what its tile's events ask for, and turns a tap into a
/// report or a wobble. Views are pooled, and hidden while they show no tile.
class UIView_Tile final : public Component {
public:
    struct References {
        BoardManager& boardManager;
        const InputsHandler& inputsHandler;
        ThemesHandler& themesHandler;
        const HapticSystem& hapticSystem;
        IntVariable& selectedTileIdVariable;
        const BoolVariable& highlightFreeTilesVariable;
        TileEffects& effects;
        TileHighlightOverlay& highlightOverlay;
    };

    UIView_Tile(Node& node, const References& references);

    void Initialize(TileData& data);
    /// Lets go of its tile, which may already be gone, and ends all that it was doing.
    void Reset();
    /// Null while it is pooled.
    TileData* Tile() const { return _tilesLifetime.expired() ? nullptr : _tile; }

    /// Back to the plain look of the board, for a tile that returns from the tank.
    void ResetVisualState();
    /// Shakes it and says why it cannot be taken, unless it is moving.
    void Wobble(const std::vector<TileFeedbackType>& tileFeedbackTypes);
    /// The red blink of a tile that is in the way.
    void HighlightBlock() { _painter.HighlightBlock(); }
    /// Lifts it above the tutorial's fader.
    void SetTutorialOverlay(bool value);

    /// A tap on it must be ignored now.
    bool BlockClick() const;
    PointerTarget& Collider() const { return _collider; }
    const TileBody& Body() const { return _body; }

    /// The view, whether to force the tile into the tank, and whether the model tells the views.
    Signal<UIView_Tile&, bool, bool> OnClicked;

private:
    void Subscribe();
    void Unsubscribe();

    void ReloadTileFace();
    void ReloadTileFreezeView();
    void SetFaceUpState();
    void SetColor();
    void SetHighlightedState();
    void SetBoardPosition(Vec3 position, Seconds duration, bool byUndo);
    Task<> AnimateFreezeView();
    void OnTileSelectionChanged();

    // UIView_TileTaps.cpp
    void OnPointerDown();
    void OnPointerUp();
    void OnTileClicked();
    bool AcceptsInput() const;
    bool IsBlockedByForcedClick() const;

    References _references;
    TileBody _body;
    PointerTarget& _collider;
    TileMover _mover;
    TilePainter _painter;

    TileData* _tile = nullptr;
    std::weak_ptr<void> _tilesLifetime;
    /// Owns the listeners and flows that belong to the present tile.
    std::optional<Owner> _binding;
    bool _isClicking = false;
};

} // namespace zolvane
