#include "engine/storage/Database.h"

#include "engine/net/Url.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace zolvane {

namespace {
/// The low byte of an extended result code.
constexpr int kPrimaryCode = 0xff;

std::string UriOf(const std::filesystem::path& file, Database::Access access) {
    const std::string uri = "file:" + PercentEncode(file.string());
    switch (access) {
    case Database::Access::ReadOnly:
        return uri + "?mode=ro&vfs=unix-none";
    case Database::Access::MainFileOnly:
        return uri + "?mode=ro&immutable=1";
    default:
        return uri;
    }
}

int NoteLoggedPages(void* loggedPages, sqlite3*, const char*, int pages) {
    *static_cast<int*>(loggedPages) = pages;
    return SQLITE_OK;
}
} // namespace

DatabaseError DatabaseError::Damage() {
    return {SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT)};
}

bool DatabaseError::IsDamage() const {
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const int code = _code & kPrimaryCode;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

bool DatabaseError::IsHotJournal() const {
    return _code == SQLITE_READONLY_ROLLBACK;
}

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(UriOf(file, access).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    if (connection != nullptr)
        sqlite3_extended_result_codes(connection, 1);
    Check(result);

    // Neither a commit nor closing folds the log into the main file: that waits for the disk, and would write to a
    // file that turned out damaged.
    sqlite3_wal_hook(connection, NoteLoggedPages, &_loggedPages);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This needs no shared-memory file, which a full or read-only disk could not provide.
    Run("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::Run(const char* sql, std::initializer_list<std::string_view> arguments, const RowHandler& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view argument : arguments)
        Check(sqlite3_bind_text64(statement, ++index, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8));

    int result = SQLITE_OK;
    std::vector<std::string_view> columns;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        columns.clear();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
            columns.emplace_back(bytes, sqlite3_column_bytes(statement, i));
        }
        if (onRow)
            onRow(columns);
    }
    if (result != SQLITE_DONE)
        Check(result);
}

void Database::CheckIntegrity() {
    Run("PRAGMA integrity_check(1)", {}, [](auto columns) {
        if (columns[0] != "ok")
            throw DatabaseError::Damage();
    });
}

void Database::CheckpointOnClose() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Check(int result) const {
    if (result != SQLITE_OK)
        throw DatabaseError(result, sqlite3_errmsg(_connection.get()));
}

} // namespace zolvane
