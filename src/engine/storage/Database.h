#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

struct sqlite3;

namespace zolvane {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const char* message) : std::runtime_error(message), _code(code) {}

    static DatabaseError Damage();

    /// The file's content is at fault, rather than the disk or the rights to it.
    bool IsDamage() const;
    /// A rollback journal beside the file stops a reader that may not write.
    bool IsHotJournal() const;

private:
    int _code;
};

/// One SQLite connection. Every failure throws `DatabaseError`.
class Database {
public:
    enum class Access {
        ReadWrite,
        /// Takes no lock and writes nothing.
        ReadOnly,
        /// The same, and looks at no write-ahead log either.
        MainFileOnly,
    };
    using RowHandler = std::function<void(std::span<const std::string_view> columns)>;

    Database(const std::filesystem::path& file, Access access);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, with the arguments bound to its question marks.
    void Run(const char* sql, std::initializer_list<std::string_view> arguments = {}, const RowHandler& onRow = {});
    /// Throws an error that counts as damage if the file's structure is not sound.
    void CheckIntegrity();

    /// Lets closing fold the write-ahead log into the main file, which leaves one file that can be copied.
    void CheckpointOnClose();
    /// The number of pages that the write-ahead log held after the last commit.
    int LoggedPages() const { return _loggedPages; }

private:
    void Check(int result) const;

    int _loggedPages = 0;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace zolvane
