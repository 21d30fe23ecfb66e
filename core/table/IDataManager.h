#ifndef CORE_TABLE_IDATAMANAGER_H
#define CORE_TABLE_IDATAMANAGER_H

#include <string>
#include <vector>

class IData;

// One data table in memory (or another loadable resource such as a layout
// text). The two flags say where the text comes from: a text file under
// resource/data/ or one record of the table database, plain or XOR-enciphered
// with the data key. Both are given by the table system and never change.
class IDataManager
{
public:
    IDataManager(bool loadFromDB, bool encrypted);
    virtual ~IDataManager();

    IDataManager(const IDataManager&) = delete;
    IDataManager& operator=(const IDataManager&) = delete;

    // Loads the table: LoadFromDB when it comes from the database, else
    // LoadFromFile.
    virtual bool Init();
    virtual void Tick() {}
    // Deletes every row.
    virtual void Destroy() {}
    // Destroy, then Init.
    virtual bool Reload();
    // The shared loader over the file named by GetName.
    virtual bool LoadFromFile();
    // The shared loader over the database record named by GetName.
    virtual bool LoadFromDB();
    // The database table name in database mode, else the text file's path.
    virtual std::string GetName() = 0;
    // Rows times the row size (a memory estimate for the log).
    virtual unsigned GetSize() = 0;
    // Per-row check run by ParseLine.
    virtual bool Varify(IData* row) = 0;
    // Whole-table check run once every table is loaded.
    virtual bool VarifyAfterLoadAll() = 0;
    // Builds and stores one row from one line.
    virtual bool ParseLine(char* line, int length) = 0;

    // The common text step of both loaders: deciphers text in place when the
    // table is enciphered, skips the header and hands every row to ParseLine.
    // source names the table in the error lines.
    bool LoadFromText(const std::string& source, std::vector<char>& text);
    // The same with the data key given (used when the table is enciphered;
    // an empty key fails the load).
    bool LoadFromText(const std::string& source, std::vector<char>& text, const std::string& key);

    bool IsLoadFromDB() const { return m_LoadFromDB != 0; }
    bool IsEncrypted() const { return m_Encryptioned != 0; }

protected:
    unsigned char m_LoadFromDB;
    unsigned char m_Encryptioned;
};

#endif
