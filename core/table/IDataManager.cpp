/*
 * Loads one table's text from a resource file or a database record and feeds it to the subclass
 * line by line. Init picks the loader from m_LoadFromDB. Both loaders end in LoadFromText, which
 * deciphers the text in place when m_Encryptioned is set, appends a zero terminator and runs
 * ReadTableText; that calls ParseLine on the manager through ParseLineSink for each row. Every
 * failure is logged with the table name and returns false.
 */
#include "IDataManager.h"

#include "TableCrypt.h"
#include "TableDatabase.h"
#include "TableReader.h"
#include "TableSource.h"

IDataManager::IDataManager(bool loadFromDB, bool encrypted)
    : m_LoadFromDB(loadFromDB ? 1 : 0), m_Encryptioned(encrypted ? 1 : 0)
{
}

IDataManager::~IDataManager() {}

bool IDataManager::Init()
{
    return m_LoadFromDB ? LoadFromDB() : LoadFromFile();
}

bool IDataManager::Reload()
{
    // Destroy runs first, so in this base form a failed Init leaves the table empty.
    Destroy();
    return Init();
}

bool IDataManager::LoadFromFile()
{
    std::string name = GetName();
    std::vector<char> text;
    if (!table_source::ReadResourceFile(name, text)) {
        table_source::LogError("Table %s: the file is missing or empty\n", name.c_str());
        return false;
    }
    return LoadFromText(name, text);
}

bool IDataManager::LoadFromDB()
{
    std::string name = GetName();
    std::vector<char> text;
    const TableDatabase* database = TableDatabase::GetGameDatabase();
    // An empty record counts as missing, the same as having no database or no record.
    if (database == nullptr || !database->ReadBlob(name, text) || text.empty()) {
        table_source::LogError("Table %s: no record in the table database\n", name.c_str());
        return false;
    }
    return LoadFromText(name, text);
}

namespace {

// Plain-function adapter for ReadTableText; context is the manager passed in the call below.
bool ParseLineSink(void* context, char* line, int length)
{
    return static_cast<IDataManager*>(context)->ParseLine(line, length);
}

} // namespace

bool IDataManager::LoadFromText(const std::string& source, std::vector<char>& text)
{
    return LoadFromText(source, text, m_Encryptioned ? table_source::DataEncryptionKey() : std::string());
}

bool IDataManager::LoadFromText(const std::string& source, std::vector<char>& text, const std::string& key)
{
    if (text.empty()) {
        table_source::LogError("Table %s: the text is empty\n", source.c_str());
        return false;
    }
    if (m_Encryptioned) {
        if (key.empty()) {
            table_source::LogError("Table %s: enciphered, but the data key is empty\n", source.c_str());
            return false;
        }
        // Deciphering happens before the terminator is appended, so the zero is never XORed.
        TableXorCrypt(key.c_str(), text.data(), text.size());
    }
    const size_t length = text.size();
    // length excludes the added zero, which only ends the text.
    text.push_back(0);
    TableTextResult result = ReadTableText(text.data(), length, &ParseLineSink, this);
    switch (result.status) {
    case TableTextStatus::Ok:
        return true;
    case TableTextStatus::NoHeader:
        table_source::LogError("Table %s: the header line has no CR within %d bytes\n", source.c_str(),
                               kMaxTableLine + 1);
        return false;
    case TableTextStatus::LineTooLong:
        table_source::LogError("Table %s: line %d is longer than %d bytes\n", source.c_str(), result.line,
                               kMaxTableLine);
        return false;
    case TableTextStatus::Rejected:
        table_source::LogError("Table %s: line %d rejected\n", source.c_str(), result.line);
        return false;
    }
    // Reached only by a status value that is not listed above.
    return false;
}
