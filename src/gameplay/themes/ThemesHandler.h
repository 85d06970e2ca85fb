#pragma once

#include "board/config/TilesCollectionsDefinition.h"
#include "board/config/TilesCollectionsProgression.h"
#include "board/tiles/TileData.h"
#include "engine/core/Task.h"
#include "framework/config/ThemesDataConfig.h"
#include "framework/variables/Variables.h"
#include "gameplay/themes/ThemeSources.h"
#include "gameplay/themes/TilePalette.h"

#include <map>

namespace zolvane {

class Atlas;
class BoardManager;
class Condition;
class QuillmoreAutoInitializer;

/// Keeps the player's two theme choices, loads their atlases, and says which sprite, material or colour a tile wears.
///
/// A theme's sprites may be asked for before its load has ended; they then cost a hitch when they are first drawn.
class ThemesHandler : public Owner {
public:
    static constexpr int MaxBackgroundId = 4;
    static constexpr int MaxTileFaceId = 4;

    struct References {
        const BoardManager& boardManager;
        const BoolVariable& highlightFreeTilesVariable;
        IntVariable& tileFaceIdVariable;
        IntVariable& backgroundIdVariable;
        QuillmoreAutoInitializer& quillmoreAutoInitializer;
        const Condition& isFirstGameCondition;
        const ThemesDataVariable_Configurable& themesDataConfig;
        const IntVariable& playerLevelVariable;
        const TilesCollectionsDefinitionVariable_Configurable& tilesCollectionsDefinitionConfig;
        const TilesCollectionsProgressionVariable_Configurable& tilesCollectionsProgressionConfig;
    };

    /// The features that are built after this one. Their wiring fills these in.
    struct Peers {
        const IWisdomLooks* wisdom = nullptr;
        const IAdventureLooks* adventure = nullptr;
    };

    explicit ThemesHandler(const References& references);

    // The choices. An id out of range reads as 0.

    int BackgroundId() const;
    int TilesFaceId() const;
    void SetBackgroundId(int value);
    void SetFaceId(int value);

    /// The first background and faces are in, or were found missing.
    bool IsInitialized() const { return _isInitialized; }
    /// Starts loading the tile sets of the next progression level and of the current adventure level.
    void LoadTilesCollection();

    // Sprites. A name that the atlas lacks gives none.

    static std::string BackgroundAddress(int id);
    Sprite GetBackgroundSprite(std::string_view key) const;
    bool HasTileSet(std::string_view tileSet) const;
    /// From the tile set's atlas once that is loaded, else from that of the face theme.
    Sprite GetSpriteFromActiveAtlas(std::string_view spriteName, std::string_view tileSet = {}) const;
    Sprite GetTileFace(TileType type, int value, std::string_view tileSet) const;
    Sprite GetFloatingItemSprite() const;
    Sprite GetTileShadowSprite(bool soft) const;
    Sprite GetTileOutlineSprite() const;
    Sprite GetTileFreezeSprite(int state) const;
    /// The frame of a wisdom, daily or firework tile.
    Sprite GetWisdomChallengeSprite(const TileData& tile) const;
    Sprite GetWisdomChallengeSprite(bool isRare, bool useBlueVersion) const;

    // Materials and colours

    const TilePalette& Palette() const { return TilePalette::OfTheme(TilesFaceId()); }
    /// It cannot be taken, and the player or the level wants that shown.
    bool HasLockedLook(const TileData& tile) const;
    MeshMaterial GetTopMaterial(const TileData& tile) const;
    MeshMaterial GetBottomMaterial(const TileData& tile) const { return Palette().bottom.Get(HasLockedLook(tile)); }
    MeshMaterial GetBottomMaterial() const { return Palette().bottom.Regular; }
    TileMaterials GetTileMaterials(const TileData& tile) const {
        return {GetTopMaterial(tile), GetBottomMaterial(tile)};
    }
    TileMaterials GetMainMaterials() const { return {GetDefaultTopMaterial(false), GetBottomMaterial()}; }
    const auto& GetTileBlockingMaterials() const { return Palette().blocking; }
    MeshMaterial GetDefaultTopMaterial(bool locked) const { return Palette().tile.Get(locked); }
    MeshMaterial GetAdventureTopMaterial(bool locked) const { return Palette().adventure.Get(locked); }
    MeshMaterial GetFireworkTopMaterial(bool locked) const { return Palette().wisdomRare.Get(locked); }
    TileMaterials GetWisdomChallengeMaterials(bool isRare) const;
    TileMaterials GetWisdomChallengeBlueMaterials(bool isRare) const;
    Color GetFaceColor(bool locked) const { return Palette().faceColors.Get(locked); }
    Color GetWisdomColor(bool locked) const { return Palette().wisdomColors.Get(locked); }
    Color GetOutlineColor(bool locked) const { return Palette().outlineColors.Get(locked); }

    Signal<> OnBackgroundLoaded;
    Signal<> OnTileAssetsLoaded;

    Peers peers;

private:
    using AtlasPointer = std::shared_ptr<const Atlas>;

    Task<> Initialize();
    Task<> LoadBackground(int id);
    Task<> LoadTileAssets(std::string id);
    void LoadTileSetsOf(const std::string& collectionName);

    // ThemesHandlerLooks.cpp
    bool IsRare(const TileData& wisdomTile) const;

    References _references;
    bool _isInitialized = false;
    /// By a face theme's id in decimal, or a tile set's id.
    std::map<std::string, AtlasPointer, std::less<>> _tileAssets;
    std::array<AtlasPointer, MaxBackgroundId + 1> _backgroundAssets;
};

} // namespace zolvane
