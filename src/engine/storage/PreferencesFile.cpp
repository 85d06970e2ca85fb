#include "engine/storage/PreferencesFile.h"

#include "engine/core/Log.h"
#include "engine/core/StartupError.h"

namespace zolvane {

namespace fs = std::filesystem;

namespace {
constexpr Logger kLog{"Storage"};
constexpr const char* kFileName = "preferences.db";
/// About 2 MB.
constexpr int kPagesPerCheckpoint = 500;

fs::path LogOf(fs::path file) {
    return file += "-wal";
}

bool HasContent(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

/// Writes nothing, so that it works on a full or read-only disk and leaves a damaged file as it was found.
Preferences::Values ReadValues(const fs::path& file) {
    const bool hasLog = HasContent(LogOf(file));
    if (!HasContent(file)) {
        if (hasLog)
            throw DatabaseError::Damage();
        return {};
    }

    Database database(file, hasLog ? Database::Access::ReadOnly : Database::Access::MainFileOnly);
    database.CheckIntegrity();
    // A first start that was cut short leaves a file with no table yet.
    bool hasTables = false;
    database.Run("SELECT name FROM sqlite_schema", {}, [&](auto) { hasTables = true; });

    Preferences::Values values;
    if (hasTables)
        database.Run("SELECT key, value FROM preferences", {}, [&](auto row) { values.emplace(row[0], row[1]); });
    return values;
}

/// Folds the log into the main file. A failure loses nothing, and the next write will report the disk's trouble.
void Checkpoint(Database& database) noexcept {
    try {
        database.Run("PRAGMA wal_checkpoint");
        // The first write to a fresh log waits for the disk too, so it is made here.
        database.Run("PRAGMA user_version = 1");
    } catch (const DatabaseError&) {
    }
}
} // namespace

PreferencesFile::PreferencesFile(const fs::path& directory) : _path(fs::absolute(directory) / kFileName) {}

PreferencesFile::~PreferencesFile() {
    AwaitCheckpoint();
    if (_database)
        _database->CheckpointOnClose();
}

Preferences::Values PreferencesFile::Load() {
    Preferences::Values values = ReadSave();
    try {
        OpenForWriting();
        StartCheckpoint();
    } catch (const std::runtime_error& error) {
        kLog.Error("Progress cannot be saved to {} for now: {}", _path.string(), error.what());
        _database.reset();
    }
    return values;
}

bool PreferencesFile::Write(const Preferences::Values& values, const std::set<std::string>& changedKeys) {
    AwaitCheckpoint();
    try {
        if (!_database)
            OpenForWriting();
        _database->Run("BEGIN");
        for (const std::string& key : changedKeys) {
            if (const auto found = values.find(key); found != values.end())
                _database->Run("REPLACE INTO preferences (key, value) VALUES (?, ?)", {key, found->second});
            else
                _database->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
        _database->Run("COMMIT");
    } catch (const std::runtime_error& error) {
        kLog.Error("Could not save to {}: {}", _path.string(), error.what());
        // Closing rolls back, and the next write starts afresh on a disk that may have recovered.
        _database.reset();
        return false;
    }
    if (_database->LoggedPages() >= kPagesPerCheckpoint)
        StartCheckpoint();
    return true;
}

/// Only damage makes the game start empty. After any other failure the save may be perfectly good, and the first
/// flush would replace it.
Preferences::Values PreferencesFile::ReadSave() {
    try {
        _lock.emplace(_path.parent_path());
        return ReadValues(_path);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw StartupError(fmt::format("Cannot read the saved game {}: {}", _path.string(), error.what()));
        kLog.Error("The saved game {} is damaged: {}", _path.string(), error.what());
        _damaged = true;
    } catch (const std::system_error& error) {
        std::error_code ignored;
        if (fs::exists(_path.parent_path(), ignored))
            throw StartupError(fmt::format("Cannot use the data directory {}: {}", _path.parent_path().string(),
                                           error.code().message()));
    }
    return {};
}

void PreferencesFile::SetAside() {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", _path.string(), number);
    if (fs::exists(LogOf(_path)))
        fs::rename(LogOf(_path), LogOf(target));
    if (fs::exists(_path))
        fs::rename(_path, target);
    _damaged = false;
    kLog.Warning("The damaged file is kept as {}", target.string());
}

void PreferencesFile::OpenForWriting() {
    if (!_lock)
        _lock.emplace(_path.parent_path());
    if (_damaged)
        SetAside();
    _database.emplace(_path, Database::Access::ReadWrite);
    _database->Run("PRAGMA synchronous = NORMAL");
    _database->Run("PRAGMA journal_mode = WAL");
    _database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

void PreferencesFile::StartCheckpoint() {
    _checkpoint = std::async(std::launch::async, Checkpoint, std::ref(*_database));
}

void PreferencesFile::AwaitCheckpoint() {
    if (_checkpoint.valid())
        _checkpoint.get();
}

} // namespace zolvane
