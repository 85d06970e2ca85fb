#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace zolvane {

class PreferencesFile;

/// The key-value store that all saved state goes through. Reads and writes touch memory only, until `Flush`.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// A store with no file behind it.
    Preferences();
    /// Loads what was last flushed in that directory. The store starts with every entry that could still be read of
    /// a damaged file, which the first flush sets aside.
    /// Throws `StartupError` if another instance has the directory, or if a save is there but cannot be read.
    explicit Preferences(const std::filesystem::path& directory);
    /// Does not flush.
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const Values& All() const { return _values; }
    /// The saved file was damaged, and what was loaded is what could still be read of it.
    bool WasSalvaged() const;

    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change, or none; once it returns true they survive the process being killed. On failure it logs
    /// an error and keeps the changes for the next flush.
    bool Flush();
    /// The last flush of this run: later changes stay in memory.
    void FlushAndSeal();

private:
    Values _values;
    std::set<std::string> _changedKeys;
    std::unique_ptr<PreferencesFile> _file;
    bool _isSealed = false;
};

} // namespace zolvane
