/*
 * Shows one TileData at a time and can be reused for another. Initialize resets the view, binds it
 * to the tile and dresses it; then the tile's events drive the mover and the painter, some through
 * methods here that add an effect or a halo. Those subscriptions live in _binding and end with
 * Reset. The constructor's subscriptions are not tied to a tile, so their handlers can run while
 * there is none. Selection goes the other way: the view writes it into the tile.
 */
#include "gameplay/tiles/UIView_Tile.h"

#include "board/tiles/GameData.h"
#include "engine/render/AtlasCache.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/BoxCollider.h"
#include "framework/look/Layers.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/themes/ThemesHandler.h"
#include "gameplay/tiles/TileEffects.h"
#include "gameplay/tiles/TileHighlightOverlay.h"
#include "gameplay/tiles/TileIdleAnimations.h"

#include <fmt/core.h>

namespace zolvane {

namespace {

constexpr Seconds kColorDuration = 250ms;
constexpr Seconds kTurnDuration = 200ms;

// Of the block's face. Every other picture is drawn to fill it.
constexpr float kWisdomFaceScale = 0.7f;
constexpr float kFloatingItemScale = 1.25f;

// A face-down tile still shows its face while it is selected or merged.
bool ShowsFace(const TileData& tile) {
    return tile.IsFaceUp() || tile.IsSelected() || tile.IsMerged();
}

/// Faces are painted in order of depth. A plane of its own for each atlas lets all of a layer's faces from it share a
/// draw call: the face theme's nearest the block, then each tile set, then the wisdom pieces, whose pictures come from
/// their event. Otherwise a piece would part the face theme's faces of its layer in two calls.
void PlaceFace(const TileBody& body, const BoardData& board, const TileData& tile, const std::string& tileSet) {
    constexpr float kStep = 0.003f;
    // With two tile sets, a tile of no set has rank 0, the sets have 1 and 2, and a wisdom piece
    // has 3, which puts its face 0.012 in front of the block. A set that the board does not list
    // also gets 3, because the search then stops at the end.
    const auto set = std::ranges::find(board.TilesSets, tileSet, &TileSetData::TileSet);
    float rank = tileSet.empty() ? 0 : static_cast<float>(set - board.TilesSets.begin() + 1);
    if (tile.IsWisdomChallenge())
        rank = static_cast<float>(board.TilesSets.size() + 1);
    const float plain = -kTileBlockSize.z / 2 - kStep;
    body.faceView.GetNode().SetLocalPosition({0, 0, plain - kStep * rank});
}

} // namespace

// The mover and the painter keep references to _body, so it has to be built before them.
UIView_Tile::UIView_Tile(Node& node, const References& references)
    : Component(node), _references(references), _body(TileBody::Build(node)),
      _collider(node.Add<BoxCollider>(kTileBlockSize)), _mover(node, _body), _painter(_body, references.themesHandler) {
    _collider.OnPress.Subscribe(this, &UIView_Tile::OnPointerDown);
    _collider.OnClick.Subscribe(this, &UIView_Tile::OnPointerUp);
    references.selectedTileIdVariable.Subscribe(this, &UIView_Tile::OnTileSelectionChanged);
    references.highlightFreeTilesVariable.Subscribe(this, &UIView_Tile::SetColor);
    references.themesHandler.OnTileAssetsLoaded.Subscribe(this, &UIView_Tile::ReloadTileFace);
}

// The order matters. Reset clears _tile, Subscribe needs it set and creates the _binding that owns
// the idle animations, and those look at the badge's sprite, which ReloadTileFace chooses.
void UIView_Tile::Initialize(TileData& data) {
    Reset();
    _tile = &data;
    _tilesLifetime = _references.boardManager.GetBoardData().TilesLifetime();
    Subscribe();
    GetNode().SetActive(true).SetName(fmt::format("tile_{}_{}", GameData::NameOf(data.Type()), data.Value()));

    ReloadTileFace();
    // At once, or a face-down tile would give itself away.
    _mover.TurnFace(ShowsFace(data), 0s);
    // The painter's Stop does not undo an opacity fade, so a view whose last tile faded out
    // becomes opaque again here.
    _painter.SetOpacity(data, 1, 0s, true, true);
    _collider.SetEnabled(true);
    if (data.IsHighlighted())
        _references.highlightOverlay.HighlightTile(*this);
    TileIdleAnimations::Start(*_binding, data, _body);
}

// The halo goes back first, so that it is not switched off together with this node. Callbacks
// still waiting for a fly-in are dropped, not called.
void UIView_Tile::Reset() {
    _references.highlightOverlay.UnhighlightTile(*this);
    Unsubscribe();
    _tile = nullptr;
    _isClicking = false;
    _mover.Reset();
    _painter.Stop();
    SetTutorialOverlay(false);
    GetNode().SetActive(false);
}

void UIView_Tile::Subscribe() {
    const Owner& binding = _binding.emplace(GetTimeline());
    // The event's arguments follow the bound object, so an event and its method must agree in
    // their parameters.
    const auto follow = [&binding](auto& event, auto* object, auto operation) {
        event.Subscribe(binding, std::bind_front(operation, object));
    };
    TileData& tile = *_tile;
    follow(tile.OnScaleChanged, &_mover, &TileMover::SetScale);
    follow(tile.OnPositionChanged, &_mover, &TileMover::SetPosition);
    follow(tile.OnBoardPositionChanged, this, &UIView_Tile::SetBoardPosition);
    follow(tile.OnTankPositionChanged, &_mover, &TileMover::SetTankPosition);
    follow(tile.OnTileOffsetChanged, &_mover, &TileMover::SetTileOffset);
    follow(tile.AddPosition, &_mover, &TileMover::AddPosition);
    follow(tile.OnRotationChanged, &_mover, &TileMover::SetRotation);
    follow(tile.OnShadowChanged, &_mover, &TileMover::SetShadow);
    follow(tile.OnFaceUpStateChanged, this, &UIView_Tile::SetFaceUpState);
    follow(tile.OnInteractableStateChanged, this, &UIView_Tile::SetColor);
    follow(tile.OnHighlightedStateChanged, this, &UIView_Tile::SetHighlightedState);
    follow(tile.OnSecondShadowChanged, &_painter, &TilePainter::SetSecondShadow);
    follow(tile.OnOutlineChanged, &_painter, &TilePainter::SetOutline);
    follow(tile.OnFreezeValueChanged, this, &UIView_Tile::AnimateFreezeView);
    // SetOpacity takes the tile before the event's arguments, and std::cref keeps bind_front from
    // storing a copy of it.
    tile.OnOpacityChanged.Subscribe(binding, std::bind_front(&TilePainter::SetOpacity, &_painter, std::cref(tile)));
    tile.OnIgnoreRayCastChanged.Subscribe(binding, [this](bool ignore) { _collider.SetEnabled(!ignore); });
}

void UIView_Tile::Unsubscribe() {
    _binding.reset();
}

void UIView_Tile::ReloadTileFace() {
    const TileData* tile = Tile();
    if (!tile)
        return;
    const ThemesHandler& themes = _references.themesHandler;
    _body.Dress(themes);

    const bool hasBlock = !tile->IsFloatingItem();
    if (hasBlock) {
        const BoardData& board = _references.boardManager.GetBoardData();
        const std::string tileSet = board.GetTileSetForTile(tile->ID());
        PlaceFace(_body, board, *tile, tileSet);
        _body.ShowFace(themes.GetTileFace(tile->Type(), tile->Value(), tileSet),
                       tile->IsWisdomChallenge() ? kWisdomFaceScale : 1);
    } else {
        _body.ShowFace(themes.GetFloatingItemSprite(), kFloatingItemScale);
        // With no block to cast it, a shadow would look like a hole in the board.
        _body.shadowView.sprite = LoadSprite(kTileEffectsAtlas, "item_aura");
    }
    // Set both ways, because the view may have shown a floating item before.
    _body.mainView.SetEnabled(hasBlock);
    _body.secondShadowView.SetEnabled(hasBlock);
    _body.outlineView.SetEnabled(hasBlock);
    // A target's mark takes precedence over a wisdom badge. TileIdleAnimations reads this sprite
    // too, to decide whether a tile shines.
    _body.badgeView.sprite =
        tile->IsTargetTile() ? themes.GetSpriteFromActiveAtlas("tile_target") : themes.GetWisdomChallengeSprite(*tile);

    // Forced, because a new theme brings new colours.
    _painter.SetColorTransition(*tile, 0s, true);
    ReloadTileFreezeView();
}

void UIView_Tile::ReloadTileFreezeView() {
    if (const TileData* tile = Tile())
        _body.freezeView.sprite = _references.themesHandler.GetTileFreezeSprite(tile->FreezeValue());
}

// Uses _tile unchecked: the tile's own event calls it while bound, and ResetVisualState checks
// first.
void UIView_Tile::SetFaceUpState() {
    _mover.TurnFace(ShowsFace(*_tile), kTurnDuration);
}

// Not forced, so a tile whose locked look is unchanged keeps its colours and any blink under way.
void UIView_Tile::SetColor() {
    if (const TileData* tile = Tile())
        _painter.SetColorTransition(*tile, kColorDuration, false);
}

void UIView_Tile::SetHighlightedState() {
    _painter.SetColorTransition(*_tile, kColorDuration, true);
    if (_tile->IsHighlighted())
        _references.highlightOverlay.HighlightTile(*this);
    else
        _references.highlightOverlay.UnhighlightTile(*this);
}

void UIView_Tile::SetBoardPosition(Vec3 position, Seconds duration, bool byUndo) {
    _mover.SetBoardPosition(position, duration);
    if (byUndo)
        _references.effects.PlayUndo(GetNode(), duration);
}

Task<> UIView_Tile::AnimateFreezeView() {
    // Ties the task to the binding, so a Reset during the delay ends it. Otherwise it would wake
    // with _tile null or pointing to another tile.
    co_await EndsWith(*_binding);
    co_await Delay(_tile->FreezeAnimationDelay());
    ReloadTileFreezeView();
    // The flag is true when the new freeze value has no sprite, so no ice is left to see.
    _references.effects.PlayIceBurst(GetNode(), !_body.freezeView.sprite);
}

// Each view compares the new id with its own tile's, so one change both selects the new tile and
// deselects the old one.
void UIView_Tile::OnTileSelectionChanged() {
    if (TileData* tile = Tile())
        tile->SetSelected(tile->ID() == _references.selectedTileIdVariable.Value());
}

void UIView_Tile::ResetVisualState() {
    const TileData* tile = Tile();
    if (!tile)
        return;
    // At once: the colour change below would stop a fade before it had brought the shadow back.
    _painter.SetOpacity(*tile, 1, 0s, true, true);
    _mover.SetRotation({}, 0s);
    SetFaceUpState();
    _mover.SetScale(Vec3(_references.boardManager.GetTileScale()), 0s);
    _painter.SetColorTransition(*tile, kColorDuration, true);
    _mover.SetShadow(kDefaultShadows, 0s);
    _painter.SetSecondShadow(true, 0s);
    _painter.SetOutline(true, 0s);
    // Comes last, so that the callbacks find the tile's look already restored. Unlike the mover's
    // Reset, it calls them.
    _mover.EndTankMove();
}

void UIView_Tile::SetTutorialOverlay(bool value) {
    if (value)
        GetNode().FindOrAdd<Canvas>().sorting = Sorting{layers::kTutorialOverlayTiles};
    else if (Canvas* canvas = GetNode().Find<Canvas>())
        canvas->sorting.reset();
}

} // namespace zolvane
