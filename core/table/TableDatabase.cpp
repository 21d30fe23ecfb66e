/*
 * Wraps one read-only SQLite connection and fetches a table's first-row column 0 as raw bytes. It
 * also keeps a process-wide pointer to the game database that table loaders consult. Open closes
 * any earlier handle first, so a failed Open leaves the object closed. ReadBlob builds a query
 * from the quoted table name, steps once and copies the first column into the caller's vector.
 */
#include "TableDatabase.h"

#include <sqlite3.h>

namespace {
// Holds no ownership; a closed or destroyed database stays pointed to until SetGameDatabase
// replaces the pointer.
const TableDatabase* g_GameDatabase = nullptr;
}

TableDatabase::~TableDatabase()
{
    Close();
}

bool TableDatabase::Open(const std::string& fullPath)
{
    Close();
    sqlite3* handle = nullptr;
    // Read-only and without create: a missing file is an error, never a new
    // empty database.
    int rc = sqlite3_open_v2(fullPath.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed here
        // rather than kept.
        if (handle != nullptr) {
            sqlite3_close(handle);
        }
        return false;
    }
    m_Handle = handle;
    return true;
}

void TableDatabase::Close()
{
    if (m_Handle != nullptr) {
        sqlite3_close(m_Handle);
        m_Handle = nullptr;
    }
}

bool TableDatabase::ReadBlob(const std::string& name, std::vector<char>& out) const
{
    out.clear();
    if (m_Handle == nullptr) {
        return false;
    }
    std::string query = "select * from " + QuoteIdentifier(name);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Handle, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // A failed prepare leaves statement null, and sqlite3_finalize accepts null.
        sqlite3_finalize(statement);
        return false;
    }
    bool found = false;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const void* data = sqlite3_column_blob(statement, 0);
        int bytes = sqlite3_column_bytes(statement, 0);
        if (bytes > 0 && data != nullptr) {
            const char* begin = static_cast<const char*>(data);
            out.reserve(static_cast<size_t>(bytes) + 1);  // room for the loaders' terminator
            out.assign(begin, begin + bytes);
        }
        // A row whose blob is empty or null still counts as found, leaving out empty.
        found = true;
    }
    sqlite3_finalize(statement);
    return found;
}

std::string TableDatabase::QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') {
            // Each quote is doubled, so the name a"b becomes "a""b".
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void TableDatabase::SetGameDatabase(const TableDatabase* database)
{
    g_GameDatabase = database;
}

const TableDatabase* TableDatabase::GetGameDatabase()
{
    return g_GameDatabase;
}
