#pragma once

#include "framework/storage/QuillmoreGameData.h"
#include "framework/systems/QuillmoreSystem.h"
#include "framework/variables/Variables.h"

namespace zolvane {

/// Loads the player's data at start-up, and knows whether there was any.
class StorageSystem : public QuillmoreSystem {
public:
    StorageSystem(Preferences& preferences, QuillmoreGameData& gameData, const IntVariable& currentLevel);

    void Initialize() override;
    std::optional<Subsystem> CreateSubsystem() override;

    /// Whether an earlier run left data. Decided once, at start-up.
    bool Loaded() const { return _loaded || _migrated; }

private:
    void Load();

    Preferences& _preferences;
    QuillmoreGameData& _gameData;
    const IntVariable& _currentLevel;
    bool _loaded = false;
    bool _migrated = false;
};

} // namespace zolvane
