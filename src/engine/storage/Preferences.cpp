/*
 * Keeps the values in a map and gathers the keys changed since the last successful flush. A flush
 * hands both to the file, where a changed key no longer in the map means a deletion. With no file,
 * or once sealed, it writes nothing and still reports success.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferencesFile.h"

namespace zolvane {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& directory) : _file(std::make_unique<PreferencesFile>(directory)) {
    _values = _file->Load();
}

// Defined here, where `PreferencesFile` is a complete type, as deleting it requires.
Preferences::~Preferences() = default;

bool Preferences::WasSalvaged() const {
    return _file && _file->WasSalvaged();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new key counts as changed even when its value is empty and so equals the fresh entry.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    _changedKeys.insert(entry->first);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _changedKeys.insert(found->first);
        _values.erase(found);
    }
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values)
        _changedKeys.insert(key);
    _values.clear();
}

bool Preferences::Flush() {
    if (_file && !_isSealed && !_changedKeys.empty() && !_file->Write(_values, _changedKeys))
        return false;
    _changedKeys.clear();
    return true;
}

void Preferences::FlushAndSeal() {
    Flush();
    _isSealed = true;
}

} // namespace zolvane
