// The part of ThemesHandler that says what each kind of tile wears.
#include "board/tiles/GameData.h"
#include "framework/look/Pictures.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/themes/ThemesHandler.h"

#include <fmt/core.h>

#include <cctype>

namespace zolvane {

namespace {

// Pads to two digits, so 3 ends in "_03" and 12 in "_12". The letters pass as unsigned char
// because std::tolower is undefined for negative values.
std::string FaceName(TileType type, int value) {
    std::string name = fmt::format("{}_{:02}", GameData::NameOf(type), value);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

// Any value other than 1 or 2 gets the third face.
std::string_view DailyFaceName(int value) {
    return value == 1 ? "tile_daily_yin" : value == 2 ? "tile_daily_yang" : "tile_daily_third";
}

} // namespace

// The tile set matters only to ordinary tiles. Firework and daily faces come from the face theme,
// and the wisdom face from its event, or is an empty sprite while no wisdom peer is set.
Sprite ThemesHandler::GetTileFace(TileType type, int value, std::string_view tileSet) const {
    switch (type) {
    case TileType::Firework:
        return GetSpriteFromActiveAtlas("tile_firework");
    case TileType::DailyChallenge:
        return GetSpriteFromActiveAtlas(DailyFaceName(value));
    case TileType::WisdomChallenge:
        return peers.wisdom ? peers.wisdom->DarkIcon() : Sprite();
    default:
        return GetSpriteFromActiveAtlas(FaceName(type, value), tileSet);
    }
}

Sprite ThemesHandler::GetFloatingItemSprite() const {
    // An item has no block, so without a picture it would cover tiles unseen.
    const Sprite picture = peers.adventure ? peers.adventure->FloatingItem() : Sprite();
    // Covers both a missing adventure and an adventure whose picture is empty.
    return picture ? picture : CommonSprite("icon_gift");
}

Sprite ThemesHandler::GetTileShadowSprite(bool soft) const {
    return GetSpriteFromActiveAtlas(soft ? "tile_shadow_soft" : "tile_shadow_strong");
}

Sprite ThemesHandler::GetTileOutlineSprite() const {
    return GetSpriteFromActiveAtlas("tile_outline");
}

// The zero is part of the text and not padding: state 2 gives "tile_frozen_02", but 10 would give
// "tile_frozen_010".
Sprite ThemesHandler::GetTileFreezeSprite(int state) const {
    return GetSpriteFromActiveAtlas(fmt::format("tile_frozen_0{}", state));
}

// A firework tile borrows the gold frame of a rare wisdom piece. A tile of no special kind gets an
// empty sprite, hence no frame.
Sprite ThemesHandler::GetWisdomChallengeSprite(const TileData& tile) const {
    if (tile.IsWisdomChallenge())
        return GetWisdomChallengeSprite(IsRare(tile), false);
    if (tile.IsDailyChallenge())
        return GetSpriteFromActiveAtlas("tile_frame_wooden");
    return tile.IsFireworkEffect() ? GetWisdomChallengeSprite(true, false) : Sprite();
}

Sprite ThemesHandler::GetWisdomChallengeSprite(bool isRare, bool useBlueVersion) const {
    if (isRare)
        return GetSpriteFromActiveAtlas(useBlueVersion ? "tile_frame_blue" : "tile_frame_gold");
    return GetSpriteFromActiveAtlas(useBlueVersion ? "tile_frame_light_blue" : "tile_frame_beige");
}

// Reads the tile's value as a piece number, so callers check first that it is a wisdom tile.
// Without the wisdom peer every piece counts as regular.
bool ThemesHandler::IsRare(const TileData& wisdomTile) const {
    return peers.wisdom && peers.wisdom->IsRarePiece(wisdomTile.Value());
}

// An interactable tile never looks locked. For the others, either the player's setting or the
// level's flag is enough.
bool ThemesHandler::HasLockedLook(const TileData& tile) const {
    return !tile.IsInteractable() && (_references.highlightFreeTilesVariable.Value() ||
                                      _references.boardManager.GetBoardData().ForceHighlightFreeTile);
}

// The order of the checks is the priority. A highlighted tile takes that material whatever its
// kind and even when locked; after that its kind decides, and the locked state picks the variant.
MeshMaterial ThemesHandler::GetTopMaterial(const TileData& tile) const {
    const TilePalette& palette = Palette();
    const bool locked = HasLockedLook(tile);
    if (tile.IsHighlighted())
        return palette.highlighted;
    if (tile.IsWisdomChallenge())
        return (IsRare(tile) ? palette.wisdomRare : palette.wisdomRegular).Get(locked);
    if (tile.IsDailyChallenge())
        return palette.daily.Get(locked);
    if (tile.IsFireworkEffect())
        return GetFireworkTopMaterial(locked);

    const LevelObjective objective = _references.boardManager.GetBoardData().Objective;
    const bool marksItsTiles = objective == LevelObjective::target_tiles || objective == LevelObjective::frozen_tiles;
    // An adventure tile stands out only where the objective is about target or frozen tiles. On
    // other levels it looks like a plain one.
    return tile.IsAdventure() && marksItsTiles ? GetAdventureTopMaterial(locked) : GetDefaultTopMaterial(locked);
}

// No tile is given, so there is no locked state to ask for, and both materials are the regular
// ones.
TileMaterials ThemesHandler::GetWisdomChallengeMaterials(bool isRare) const {
    return {(isRare ? Palette().wisdomRare : Palette().wisdomRegular).Regular, GetBottomMaterial()};
}

// The blue entries of the palette are single materials without a locked variant, so nothing is
// picked from them here.
TileMaterials ThemesHandler::GetWisdomChallengeBlueMaterials(bool isRare) const {
    return {isRare ? Palette().wisdomBlueRare : Palette().wisdomBlueRegular, GetBottomMaterial()};
}

} // namespace zolvane
