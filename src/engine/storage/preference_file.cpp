#include "engine/storage/preference_file.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace coilrun {
namespace {

using Cause = StoreError::Cause;

constexpr int openingWaitMilliseconds = 2000;

Cause CauseOf(sqlite3* database, int code) {
    // The database calls a full disk that it meets while making its journal an I/O error.
    if (code == SQLITE_FULL || sqlite3_system_errno(database) == ENOSPC) return Cause::Full;
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Cause::Busy;
        // Our statements are fixed, so a plain error means that the table is not the one we made.
        case SQLITE_ERROR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Cause::Damaged;
        default: return Cause::Unwritable;
    }
}

int Checked(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw StoreError(CauseOf(database, code), sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Checked(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    bool NextRow() { return Checked(database, sqlite3_step(statement)) == SQLITE_ROW; }

    void Bind(int slot, int value) { sqlite3_bind_int(statement, slot, value); }
    void Bind(int slot, float value) { sqlite3_bind_double(statement, slot, value); }
    void Bind(int slot, const std::string& value) {
        sqlite3_bind_text64(statement, slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    /// Nothing for a value that the store could not have written.
    std::optional<PreferenceValue> Value(int column) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_TEXT) return Text(column);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (std::in_range<int>(value)) return static_cast<int>(value);
        } else if (type == SQLITE_FLOAT) {
            const double value = sqlite3_column_double(statement, column);
            if (std::abs(value) <= FLT_MAX) return static_cast<float>(value);
        }
        return std::nullopt;
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// The file is small: its pages are taken from the heap one at a time as they are read, not twenty at once.
void TakePagesOneAtATime() {
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

void WriteKey(sqlite3* database, const PreferenceMap& values, const std::string& key) {
    const auto entry = values.find(key);
    const bool present = entry != values.end();
    Statement statement(database, present ? "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                          : "DELETE FROM preferences WHERE key = ?");
    statement.Bind(1, key);
    if (present) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
    statement.NextRow();
}

/// A path as the file name of a URI: only the characters that could be read as more than a name are escaped.
std::string EscapedForUri(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path)
    : PreferenceFile(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // SQLite opens a file that it may not write for reading alone, and would fail only at the first save.
    if (sqlite3_db_readonly(database.get(), "main") == 1)
        throw StoreError(Cause::Unwritable, "it is read-only");
    // In WAL this waits for the disk only at checkpoints: a power cut may take back the last transactions,
    // but cannot damage the file.
    Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    // A frame does not wait for another program: what it could not write, a later frame writes.
    sqlite3_busy_timeout(database.get(), 0);
}

PreferenceFile::PreferenceFile(const std::string& name, int flags) : database(nullptr, sqlite3_close) {
    TakePagesOneAtATime();
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Checked(opened, code);
    // Another program that has the file open, as one that reads it, holds it at most for a moment.
    sqlite3_busy_timeout(opened, openingWaitMilliseconds);

    // A file that lacks its last bytes opens and reads without complaint; only this check notices.
    if (Statement check(opened, "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") {
        throw StoreError(Cause::Damaged, check.Text(0));
    }
}

PreferenceFile::ReadOnlyCopy PreferenceFile::ReadWithoutWriting(const std::filesystem::path& path) {
    try {
        return {PreferenceFile(path.string(), SQLITE_OPEN_READONLY).ReadAll()};
    } catch (const StoreError& error) {
        if (error.cause == Cause::Damaged) throw;
    }
    // A folder that cannot be written cannot hold the journal's index either. The file is whole without
    // its journal, but a game that was killed left its last frames there.
    std::error_code error;
    const auto journal = std::filesystem::file_size(path.string() + "-wal", error);
    return {PreferenceFile(fmt::format("file:{}?immutable=1", EscapedForUri(path.string())),
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                .ReadAll(),
            !error && journal > 0};
}

PreferenceMap PreferenceFile::ReadAll() {
    PreferenceMap values;
    for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.NextRow();) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void PreferenceFile::Write(const PreferenceMap& values, const PreferenceKeys& changed) {
    try {
        Execute("BEGIN");
        for (const std::string& key : changed) WriteKey(database.get(), values, key);
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::WaitForOthers() {
    sqlite3_busy_timeout(database.get(), openingWaitMilliseconds);
}

std::filesystem::path PreferenceFile::SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string target;
    for (int number = 1; target.empty() || std::filesystem::exists(target, error); ++number) {
        target = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::filesystem::rename(path.string() + "-wal", target + "-wal", error);
    // The index of the journal is made again from the journal; a stale one would only be in the way.
    std::filesystem::remove(path.string() + "-shm", error);
    std::filesystem::rename(path, target, error);
    if (error) {
        throw StoreError(Cause::Unwritable,
                         fmt::format("{} cannot be set aside ({})", path.string(), error.message()));
    }
    return target;
}

void PreferenceFile::Execute(const char* sql) {
    Checked(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace coilrun
