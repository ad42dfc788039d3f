/*
 * Opens the SQLite file and begins a write transaction that lasts as long as the object does.
 */
#include "playtest/progress_holder.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace coilrun {

// Closing the connection ends its transaction, which wrote nothing.
ProgressHolder::ProgressHolder(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, as a failed open can still hand back a connection that has to be
    // closed.
    database.reset(opened);
    if (code != SQLITE_OK || sqlite3_exec(opened, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("{} cannot be held: {}", file.string(), sqlite3_errmsg(opened)));
}

}  // namespace coilrun
