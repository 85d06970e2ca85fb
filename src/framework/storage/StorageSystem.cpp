#include "framework/storage/StorageSystem.h"

#include "engine/storage/Preferences.h"
#include "framework/storage/StorageCommands.h"

namespace zolvane {
namespace {

/// Written after the first load, so that the next start is no first game even if nothing else was saved.
constexpr std::string_view kMarkerKey = "usePlayerPrefs";

bool HoldsOlderSave(const Preferences& preferences) {
    return preferences.HasKey("Coins") || preferences.HasKey("NumTimesOpened");
}

} // namespace

StorageSystem::StorageSystem(Preferences& preferences, QuillmoreGameData& gameData, const IntVariable& currentLevel)
    : QuillmoreSystem("StorageSystem"), _preferences(preferences), _gameData(gameData), _currentLevel(currentLevel) {}

void StorageSystem::Initialize() {
    QuillmoreSystem::Initialize();
    _gameData.Initialize();
    Load();
}

std::optional<Subsystem> StorageSystem::CreateSubsystem() {
    Subsystem subsystem;
    subsystem.Serve(StorageCommands::GetCurrentLevel, [this] { return _currentLevel.Value(); });
    return subsystem;
}

void StorageSystem::Load() {
    kStorageLog.Info("Loading storage...");
    // The marker is one entry like any other, and a damaged save that lost it still holds a game.
    _loaded = _preferences.HasKey(kMarkerKey) || (_preferences.WasSalvaged() && !_preferences.All().empty());
    if (_loaded) {
        _gameData.Load();
    } else {
        _gameData.LoadDefaults();
        kStorageLog.Info("NOT loaded data [GameData]...");
    }
    _migrated = HoldsOlderSave(_preferences);
    MarkInitialized();

    _preferences.SetString(kMarkerKey, "true");
    if (_migrated)
        _gameData.ForceSave();
    else
        _preferences.Flush();
}

} // namespace zolvane
