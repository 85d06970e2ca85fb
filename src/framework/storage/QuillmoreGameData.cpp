/*
 * Loads a set of variables from the preferences and writes the changed ones back. A change only
 * raises a flag, which a loop looks at once a frame, so many changes in one frame cost one save.
 * Variables must be added before loading, and nothing is written until `Load` or `LoadDefaults`
 * has run.
 */
#include "framework/storage/QuillmoreGameData.h"

#include "engine/core/Runtime.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace zolvane {

// On the timeline that is never held: a purchase must be saved while the store still covers the game.
QuillmoreGameData::QuillmoreGameData(Preferences& preferences, bool saveOnChange)
    : Owner(Runtime::Current().OverlayTimeline()), _preferences(preferences), _saveOnChange(saveOnChange) {}

void QuillmoreGameData::AddVariable(Variable& variable) {
    // A variable added now would have missed the loading of its stored value.
    if (_maySave)
        throw std::logic_error(fmt::format("The variable {} is added after the data was loaded", variable.Key()));
    if (Find(variable.Key()))
        throw std::logic_error(fmt::format("Two variables have the key {}", variable.Key()));
    _variables.push_back(&variable);
    if (_saveOnChange)
        variable.Subscribe(this, &QuillmoreGameData::SetForSave);
}

Variable* QuillmoreGameData::Find(std::string_view key) const {
    const auto found = std::ranges::find(_variables, key, &Variable::Key);
    return found == _variables.end() ? nullptr : *found;
}

void QuillmoreGameData::Initialize() {
    SaveWhenRequested();
}

void QuillmoreGameData::Load() {
    // Each variable has a guard of its own, so an unreadable text does not keep the others from
    // loading.
    for (Variable* variable : _variables)
        if (_preferences.HasKey(variable->Key()))
            kStorageLog.Guard([&] { variable->Serialized_Load(_preferences.GetString(variable->Key())); });
    _maySave = true;
}

void QuillmoreGameData::LoadDefaults() {
    for (Variable* variable : _variables)
        variable->SetDefaultValue();
    _maySave = true;
}

void QuillmoreGameData::Save() {
    // Before loading, this keeps the request alive for the loop to try again. Afterwards it clears
    // the request ahead of the writing, so one raised meanwhile is not lost.
    _shouldSave = !_maySave;
    if (!_maySave)
        return;
    for (Variable* variable : _variables)
        if (variable->IsDirty())
            _preferences.SetString(variable->Key(), variable->Serialized_Save());
    // One flush after all the writes is what makes them a single transaction.
    _preferences.Flush();
}

void QuillmoreGameData::ForceSave() {
    // `Save` passes over variables that are not dirty, so all are marked first.
    for (Variable* variable : _variables)
        variable->SetDirty();
    Save();
}

Task<> QuillmoreGameData::SaveWhenRequested() {
    while (true) {
        co_await NextFrame();
        if (_shouldSave)
            kStorageLog.Guard([this] { Save(); });
    }
}

} // namespace zolvane
