#pragma once

#include "engine/storage/Database.h"
#include "engine/storage/DirectoryLock.h"
#include "engine/storage/Preferences.h"

#include <cstdint>
#include <future>
#include <optional>

namespace zolvane {

/// The preferences on disk: one SQLite table with a write-ahead log.
///
/// A write only appends to the log, which survives the process and costs no wait for the disk. Folding the log into
/// the main file does wait for the disk, and so happens on another thread.
///
/// A damaged file gives up every entry that can still be read. At the first write a new file is built from them and
/// what that write adds, and only then is the damaged one renamed out of the way, with its log and journal, under a
/// number that none of them had before.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& directory);
    ~PreferencesFile();

    /// Called once, before any write.
    Preferences::Values Load();
    /// Stores the changed keys in one transaction; those that have no value are deleted. Logs a failure.
    bool Write(const Preferences::Values& values, const std::set<std::string>& changedKeys);
    /// The save was damaged, and what was loaded is what could still be read of it.
    bool WasSalvaged() const { return _wasSalvaged; }

private:
    Preferences::Values ReadSave();
    Preferences::Values Salvage();
    void FinishReplacement();
    void ReplaceDamaged(const Preferences::Values& values);
    void SetAside(std::uint64_t number);
    void OpenForWriting(const Preferences::Values& values);
    void StartCheckpoint();
    void AwaitCheckpoint();

    std::filesystem::path _path;
    std::optional<DirectoryLock> _lock;
    std::optional<Database> _database;
    std::future<void> _checkpoint;
    /// The file is damaged and still has to be replaced.
    bool _damaged = false;
    bool _wasSalvaged = false;
};

} // namespace zolvane
