#ifndef CORE_TABLE_TABLEDATABASE_H
#define CORE_TABLE_TABLEDATABASE_H

#include <string>
#include <vector>

struct sqlite3;

// A table database: one SQLite table per data table (or per layout), whose
// first row holds the whole text in column 0.
class TableDatabase
{
public:
    TableDatabase() = default;
    ~TableDatabase();
    TableDatabase(const TableDatabase&) = delete;
    TableDatabase& operator=(const TableDatabase&) = delete;

    // Opens an existing database file read-only; false when it cannot.
    bool Open(const std::string& fullPath);
    void Close();
    bool IsOpen() const { return m_Handle != nullptr; }

    // Column 0 of the first row of the table called name, bytes only (no
    // terminator added). False when there is no such table or no row.
    bool ReadBlob(const std::string& name, std::vector<char>& out) const;

    // name as an SQL identifier: in double quotes, inner quotes doubled.
    static std::string QuoteIdentifier(const std::string& name);

    // The open game-data database the table loaders read in database mode
    // (set by the table system while it loads; null otherwise).
    static void SetGameDatabase(const TableDatabase* database);
    static const TableDatabase* GetGameDatabase();

private:
    sqlite3* m_Handle = nullptr;
};

#endif
