#include "engine/storage/PreferencesFile.h"

#include "engine/core/Log.h"
#include "engine/core/StartupError.h"
#include "engine/storage/DatabasePages.h"
#include "engine/storage/ScratchFolder.h"
#include "engine/storage/TableSalvage.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace zolvane {

namespace fs = std::filesystem;

namespace {
constexpr Logger kLog{"Storage"};
constexpr const char* kFileName = "preferences.db";
constexpr std::string_view kTableName = "preferences";
/// The files that SQLite keeps for one database, by what they add to its name.
constexpr std::array<std::string_view, 3> kFileSuffixes = {"", "-wal", "-journal"};
/// About 2 MB.
constexpr int kPagesPerCheckpoint = 500;

fs::path LogOf(fs::path file) {
    return file += "-wal";
}

/// A new file built from what a damaged one still held, until it takes the damaged one's place. Its name carries the
/// number under which the damaged one is set aside, since a save of which only the log was left has no renamed main
/// file to tell a set-aside that a kill cut short from an earlier one.
fs::path ReplacementOf(fs::path file, std::uint64_t number) {
    return file += fmt::format(".recovered-{}", number);
}

/// The name that a replacement had before its name carried a number.
fs::path UnnumberedReplacementOf(fs::path file) {
    return file += ".recovered";
}

/// The replacement while it is built. It takes the replacement's name only once it is whole, since a damaged save of
/// which only the log was left has no renamed main file to tell a whole replacement from one that a kill or a full
/// disk cut short.
fs::path UnfinishedReplacementOf(fs::path file) {
    return file += ".recovering";
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void RemoveAllFilesOf(const fs::path& file) {
    for (const std::string_view suffix : kFileSuffixes)
        fs::remove(WithSuffix(file, suffix));
}

fs::path KeptAs(const fs::path& file, std::uint64_t number, std::string_view suffix) {
    return WithSuffix(fmt::format("{}.damaged-{}", file.string(), number), suffix);
}

/// That number, or a higher one where a file of the save would overwrite one kept before.
std::uint64_t FreeNumber(const fs::path& file, std::uint64_t number) {
    const auto isTaken = [&](std::string_view suffix) {
        return Exists(WithSuffix(file, suffix)) && Exists(KeptAs(file, number, suffix));
    };
    while (std::ranges::any_of(kFileSuffixes, isTaken))
        ++number;
    return number;
}

/// The numbers N of the files beside this one named "<file><infix>N", followed by a suffix only where that is allowed.
std::vector<std::uint64_t> NumbersBeside(const fs::path& file, std::string_view infix, bool withSuffix) {
    const std::string prefix = file.filename().string() + std::string(infix);
    std::vector<std::uint64_t> numbers;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const char* const last = name.data() + name.size();
        std::uint32_t number = 0;
        if (!name.starts_with(prefix))
            continue;
        if (const auto [rest, ec] = std::from_chars(name.data() + prefix.size(), last, number);
            ec == std::errc{} && (withSuffix || rest == last))
            numbers.push_back(number);
    }
    return numbers;
}

/// The highest N among the files kept as "<file>.damaged-N", with or without a suffix; 0 when there are none.
std::uint64_t HighestKept(const fs::path& file) {
    const std::vector<std::uint64_t> numbers = NumbersBeside(file, ".damaged-", true);
    return numbers.empty() ? 0 : std::ranges::max(numbers);
}

/// Removes every replacement beside the file, whole or not, with its journal.
void RemoveReplacements(const fs::path& file) {
    for (const std::uint64_t number : NumbersBeside(file, ".recovered-", false))
        RemoveAllFilesOf(ReplacementOf(file, number));
    RemoveAllFilesOf(UnnumberedReplacementOf(file));
    RemoveAllFilesOf(UnfinishedReplacementOf(file));
}

void CreateTable(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

bool HasContent(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

/// Reads the table with that access.
Preferences::Values ReadWith(const fs::path& file, Database::Access access) {
    Database database(file, access);
    database.CheckIntegrity();
    // A first start that was cut short leaves a file with no table yet.
    bool hasTables = false;
    database.Run("SELECT name FROM sqlite_schema", {}, [&](auto) { hasTables = true; });

    Preferences::Values values;
    if (hasTables)
        database.Run("SELECT key, value FROM preferences", {}, [&](auto row) { values.emplace(row[0], row[1]); });
    return values;
}

/// A save with a log keeps no rollback journal, so one beside it is a stray. Where SQLite cannot pass it, as on a disk
/// that cannot be written, the save and its log are read from a copy without it.
Preferences::Values ReadCopyWithoutJournal(const fs::path& file) {
    const ScratchFolder scratch;
    const fs::path copy = scratch.Path() / file.filename();
    // A copy takes the rights of its original, and a read-only one could not pass its log either.
    for (const auto& [from, to] : {std::pair{file, copy}, std::pair{LogOf(file), LogOf(copy)}}) {
        fs::copy_file(from, to);
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write);
    }
    return ReadWith(copy, Database::Access::ReadWrite);
}

/// A rollback journal beside the file stops a reader, so the file is then read as a writer reads it, which leaves it to
/// SQLite what the journal is worth.
Preferences::Values ReadPastJournal(const fs::path& file, bool hasLog) {
    kLog.Warning("Reading {} past the journal beside it", file.string());
    try {
        return ReadWith(file, Database::Access::ReadWrite);
    } catch (const DatabaseError& error) {
        // SQLite reports a folder it may not write by what it could not do there.
        if (!hasLog || error.IsDamage())
            throw;
        try {
            return ReadCopyWithoutJournal(file);
        } catch (const fs::filesystem_error& copyError) {
            kLog.Error("Cannot copy {} to read it: {}", file.string(), copyError.what());
            throw error;
        }
    }
}

/// Writes nothing beside the save, so that it works on a full or read-only disk and leaves a damaged file as it was
/// found.
Preferences::Values ReadValues(const fs::path& file) {
    const bool hasLog = HasContent(LogOf(file));
    if (!HasContent(file)) {
        if (hasLog)
            throw DatabaseError::Damage();
        return {};
    }
    try {
        return ReadWith(file, hasLog ? Database::Access::ReadOnly : Database::Access::MainFileOnly);
    } catch (const DatabaseError& error) {
        if (!error.IsHotJournal())
            throw;
    }
    return ReadPastJournal(file, hasLog);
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
    // A damaged save is replaced at the first write, by a file that holds what the write adds to the entries read of
    // it: replaced at once, a kill before that write would leave a sound file without them, such as the mark that it
    // holds a game at all.
    if (_damaged)
        return values;
    try {
        OpenForWriting(values);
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
            OpenForWriting(values);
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

/// Only damage makes the game start from what could be salvaged. After any other failure the save may be perfectly
/// good, and the first flush would replace it.
Preferences::Values PreferencesFile::ReadSave() {
    try {
        _lock.emplace(_path.parent_path());
        FinishReplacement();
        return ReadValues(_path);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw StartupError(fmt::format("Cannot read the saved game {}: {}", _path.string(), error.what()));
        kLog.Error("The saved game {} is damaged: {}", _path.string(), error.what());
        _damaged = true;
        return Salvage();
    } catch (const std::system_error& error) {
        std::error_code ignored;
        if (fs::exists(_path.parent_path(), ignored))
            throw StartupError(fmt::format("Cannot use the data directory {}: {}", _path.parent_path().string(),
                                           error.code().message()));
    }
    return {};
}

/// Each entry then goes through its own reader, so that one which was read but is wrong falls back to its default
/// alone.
Preferences::Values PreferencesFile::Salvage() {
    SalvagedRows rows = TableSalvage(DatabasePages(_path, LogOf(_path))).Salvage(kTableName);
    _wasSalvaged = true;
    kLog.Warning("Recovered {} entries of the damaged save", rows.values.size());
    if (!rows.lostKeys.empty())
        // Quoted and escaped: a key read from a damaged page may hold any bytes.
        kLog.Warning("Lost the entries {:?}", fmt::join(rows.lostKeys, ", "));
    if (rows.unreadablePages > 0)
        kLog.Warning("Lost the entries on {} unreadable pages", rows.unreadablePages);
    if (rows.unreadableEntries > 0)
        kLog.Warning("Lost {} entries whose keys could not be read", rows.unreadableEntries);
    return std::move(rows.values);
}

/// A replacement that was built, but not yet put in place when the game stopped, is complete: it takes its name only
/// once it is whole, and the damaged file is renamed only after that. One with a journal beside it is not.
void PreferencesFile::FinishReplacement() {
    if (Exists(_path))
        return;
    const std::vector<std::uint64_t> numbers = NumbersBeside(_path, ".recovered-", false);
    // One without a number was made by an earlier version, which renamed the main file first under the highest number.
    const std::uint64_t number =
        numbers.empty() ? std::max<std::uint64_t>(HighestKept(_path), 1) : std::ranges::max(numbers);
    const fs::path replacement = numbers.empty() ? UnnumberedReplacementOf(_path) : ReplacementOf(_path, number);
    if (!Exists(replacement))
        return;
    if (Exists(WithSuffix(replacement, "-journal"))) {
        RemoveAllFilesOf(replacement);
        return;
    }
    SetAside(number);
    fs::rename(replacement, _path);
    kLog.Warning("The save recovered at the last start is now in use");
}

/// Builds the new file beside the damaged one, which stays where it is until the new one is whole, so that a full or
/// read-only disk, or a kill, leaves it to be read again at the next start.
void PreferencesFile::ReplaceDamaged(const Preferences::Values& values) {
    const std::uint64_t number = FreeNumber(_path, HighestKept(_path) + 1);
    const fs::path replacement = ReplacementOf(_path, number);
    const fs::path unfinished = UnfinishedReplacementOf(_path);
    RemoveReplacements(_path);
    {
        Database database(unfinished, Database::Access::ReadWrite);
        CreateTable(database);
        database.Run("BEGIN");
        for (const auto& [key, value] : values)
            database.Run("INSERT INTO preferences (key, value) VALUES (?, ?)", {key, value});
        database.Run("COMMIT");
    }
    fs::rename(unfinished, replacement);
    SetAside(number);
    fs::rename(replacement, _path);
    _damaged = false;
}

/// Each file of the save takes that number, or a higher one where a file kept before would be overwritten. Numbers go
/// up from the highest one kept, so that the set-aside of the last start is the highest. The main file goes first:
/// once it is gone, a replacement waiting beside it is known to be whole.
void PreferencesFile::SetAside(std::uint64_t number) {
    number = FreeNumber(_path, number);
    const auto kept = [&](std::string_view suffix) { return KeptAs(_path, number, suffix); };

    std::vector<std::string> keptFiles;
    for (const std::string_view suffix : kFileSuffixes) {
        if (const fs::path file = WithSuffix(_path, suffix); Exists(file)) {
            fs::rename(file, kept(suffix));
            keptFiles.push_back(kept(suffix).string());
        }
    }
    if (!keptFiles.empty())
        kLog.Warning("The damaged save is kept as {}", fmt::join(keptFiles, ", "));
}

void PreferencesFile::OpenForWriting(const Preferences::Values& values) {
    if (!_lock)
        _lock.emplace(_path.parent_path());
    if (_damaged)
        ReplaceDamaged(values);
    _database.emplace(_path, Database::Access::ReadWrite);
    _database->Run("PRAGMA synchronous = NORMAL");
    _database->Run("PRAGMA journal_mode = WAL");
    CreateTable(*_database);
}

void PreferencesFile::StartCheckpoint() {
    _checkpoint = std::async(std::launch::async, Checkpoint, std::ref(*_database));
}

void PreferencesFile::AwaitCheckpoint() {
    if (_checkpoint.valid())
        _checkpoint.get();
}

} // namespace zolvane
