#ifndef DATA_DBSYSTEM_H
#define DATA_DBSYSTEM_H

#include <list>
#include <map>
#include <string>
#include <vector>

#include "TableDatabase.h"
#include "common/Singleton2.h"

class IDataManager;

// Creates every table manager in the fixed load order, loads them from the
// text files or the table database, builds one layout table per UI window,
// ticks and destroys them, and reloads everything after a resource update
// (event 8 with a non-zero argument). Owns every manager and layout table.
class DBSystem : public cobra_win::Singleton2<DBSystem>
{
public:
    DBSystem();
    ~DBSystem() override;

    bool Init();
    void Tick();
    void Destroy();

    // The layout table of a window, or null.
    IDataManager* GetUILayoutDataManager(const std::string& windowName);

    // The table managers in load order.
    const std::list<IDataManager*>& GetDataManagers() const { return m_DataManagers; }

    static bool IsDataNeedVerify();
    static std::string GetDataEncryptionKey();
    static std::string GetLocalDataEncryptionKey();

    // In place: buffer[i] ^= key[i mod strlen(key)]; enciphers and deciphers.
    // An empty key leaves the buffer unchanged. Returns buffer.
    static char* XorCrypt(const char* key, char* buffer, unsigned length);
    static char* XorCrypt(char* buffer, unsigned length, const char* key);

    // Opens "resource/data/game.data" and "resource/layout/ui.data" through
    // the resource search paths.
    bool OpenDatabase();
    // Column 0 of the first row of the named table (no terminator added).
    bool ReadTableBlob(const std::string& name, std::vector<char>& out) const;
    bool ReadLayoutBlob(const std::string& name, std::vector<char>& out) const;

    // Listener of event 8: reloads every table and layout when the first
    // argument is not 0.
    static void OnUpdateFinished(int eventId, const std::string& name, std::list<std::string>& args);

    // The reload itself; true when every table and layout was reloaded.
    bool ReloadAll();

private:
    void ReadSettings();
    void Release();
    void CloseDatabase();
    bool BuildLayouts(bool reload);
    bool VerifyAll();

    TableDatabase m_GameDatabase;
    TableDatabase m_LayoutDatabase;
    std::list<IDataManager*> m_DataManagers;
    std::map<std::string, IDataManager*> m_LayoutManagers;

    bool m_LoadFromDB = false;
    bool m_Encrypted = false;
    bool m_VarifyAfterLoadAll = false;
    bool m_LayoutLoadEveryTime = false;
};

#endif
