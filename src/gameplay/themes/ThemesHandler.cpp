/*
 * Loads the atlases of the chosen background, the tile faces and the level's tile sets, and finds
 * sprites in them. The choices live in variables passed in by reference, and the getters bring
 * their values into range. Loads are coroutines that raise a signal at the end, on which views
 * refresh. Initialize has to finish before LoadTilesCollection does anything.
 */
#include "gameplay/themes/ThemesHandler.h"

#include "engine/render/AtlasCache.h"
#include "framework/conditions/Condition.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "framework/util/MathExtensions.h"

#include <cstdint>

namespace zolvane {

namespace {

// Falls back to 0 rather than to the nearest id: with a maximum of 4, both -1 and 7 give 0.
int IdOrFirst(int id, int maxId) {
    return id >= 0 && id <= maxId ? id : 0;
}

std::string TilesAddress(const std::string& id) {
    return "tiles/tiles_assets_" + id;
}

/// The first theme stands in for a missing one, since blank tiles could not be played.
Sprite FindInTheme(const std::string& address, const std::string& firstAddress, std::string_view name) {
    // Only an empty atlas is replaced. One that merely lacks the name is still used, and the
    // result is whatever its Find gives.
    AtlasCache& atlases = AtlasCache::Current();
    const auto atlas = atlases.Load(address);
    return (atlas->IsEmpty() ? atlases.Load(firstAddress) : atlas)->Find(name);
}

} // namespace

ThemesHandler::ThemesHandler(const References& references) : _references(references) {
    references.quillmoreAutoInitializer.MainInitHandled.Subscribe(this, &ThemesHandler::Initialize);
    references.playerLevelVariable.Subscribe(this, &ThemesHandler::LoadTilesCollection);
}

std::string ThemesHandler::BackgroundAddress(int id) {
    return "backgrounds/background_" + std::to_string(id);
}

int ThemesHandler::BackgroundId() const {
    return IdOrFirst(_references.backgroundIdVariable.Value(), MaxBackgroundId);
}

int ThemesHandler::TilesFaceId() const {
    return IdOrFirst(_references.tileFaceIdVariable.Value(), MaxTileFaceId);
}

void ThemesHandler::SetBackgroundId(int value) {
    _references.backgroundIdVariable.SetValue(value);
    // Reads the id back through the getter instead of using the raw value, which keeps
    // LoadBackground's array index in range: after a 9 the variable holds 9, but background 0
    // loads.
    LoadBackground(BackgroundId());
}

void ThemesHandler::SetFaceId(int value) {
    _references.tileFaceIdVariable.SetValue(value);
    LoadTileAssets(std::to_string(TilesFaceId()));
}

Task<> ThemesHandler::Initialize() {
    if (_references.isFirstGameCondition.IsValid()) {
        const ThemesDataConfig& defaults = _references.themesDataConfig.Value();
        _references.backgroundIdVariable.SetValue(IdOrFirst(defaults.default_background, MaxBackgroundId));
        _references.tileFaceIdVariable.SetValue(IdOrFirst(defaults.default_tile_face, MaxTileFaceId));
    }
    co_await LoadBackground(BackgroundId());
    co_await LoadTileAssets(std::to_string(TilesFaceId()));
    // Set only after both awaits, so tile sets do not compete with the first theme. The call below
    // makes up for level changes that were ignored until now.
    _isInitialized = true;
    LoadTilesCollection();
}

Task<> ThemesHandler::LoadBackground(int id) {
    // A background that was loaded before skips the wait but still raises the signal, since the
    // views must change back to it.
    if (!_backgroundAssets[id])
        _backgroundAssets[id] = co_await AtlasCache::Current().LoadInBackground(BackgroundAddress(id));
    OnBackgroundLoaded.Invoke();
}

// Takes the id by value because the coroutine can outlast the caller's string, such as the loop
// variable in LoadTileSetsOf.
Task<> ThemesHandler::LoadTileAssets(std::string id) {
    if (!_tileAssets.contains(id)) {
        const AtlasPointer atlas = co_await AtlasCache::Current().LoadInBackground(TilesAddress(id));
        // An empty atlas is neither stored nor announced, so HasTileSet stays false for it and a
        // later call tries again.
        if (atlas->IsEmpty())
            co_return;
        _tileAssets.emplace(id, atlas);
    }
    OnTileAssetsLoaded.Invoke();
}

void ThemesHandler::LoadTilesCollection() {
    if (!_isInitialized)
        return;
    // Widened before the addition, so that the highest int cannot overflow; level 12 asks for the
    // collection of 13.
    const int level = SaturateToInt(std::int64_t{_references.playerLevelVariable.Value()} + 1);
    LoadTileSetsOf(_references.tilesCollectionsProgressionConfig->GetTilesCollectionName(level));
    if (peers.adventure)
        LoadTileSetsOf(peers.adventure->CollectionName());
}

void ThemesHandler::LoadTileSetsOf(const std::string& collectionName) {
    if (collectionName.empty())
        return;
    for (const std::string& id : _references.tilesCollectionsDefinitionConfig->GetUsedTileSetsIds(collectionName))
        if (!HasTileSet(id))
            LoadTileAssets(id);
}

Sprite ThemesHandler::GetBackgroundSprite(std::string_view key) const {
    return FindInTheme(BackgroundAddress(BackgroundId()), BackgroundAddress(0), key);
}

bool ThemesHandler::HasTileSet(std::string_view tileSet) const {
    return !tileSet.empty() && _tileAssets.contains(tileSet);
}

// A tile set that is not loaded yet gives way to the face theme. If that is not loaded either,
// FindInTheme fetches it through the cache, with theme 0 behind it.
Sprite ThemesHandler::GetSpriteFromActiveAtlas(std::string_view spriteName, std::string_view tileSet) const {
    const std::string id = HasTileSet(tileSet) ? std::string(tileSet) : std::to_string(TilesFaceId());
    if (const auto loaded = _tileAssets.find(id); loaded != _tileAssets.end())
        return loaded->second->Find(spriteName);
    return FindInTheme(TilesAddress(id), TilesAddress("0"), spriteName);
}

} // namespace zolvane
