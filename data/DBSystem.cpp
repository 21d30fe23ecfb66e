/*
 * Loads each registered data table and one layout table per UI window, from files or from two
 * SQLite databases, and reloads them when an update-finished event arrives with a nonzero first
 * argument. Init and ReloadAll follow the same order: read the SYS settings, open the databases in
 * database mode, run each table manager, build or reload the layouts from the window table, close
 * the databases, then optionally verify. The game database is published through TableDatabase only
 * while it is open, so loaders see it only during loading. DBSystem owns the managers it holds and
 * deletes them in Release.
 */
#include "DBSystem.h"

#include <cstdio>

#include "DBTableRegistry.h"
#include "EventSystem.h"
#include "IDataManager.h"
#include "TableCrypt.h"
#include "TableSource.h"
#include "UILayoutDataManager.h"
#include "UIWindowDataManager.h"


namespace {

// The event id registered in Init, whose handler triggers ReloadAll.
const int kEventUpdateFinished = 8;
const char kGameDataFile[] = "resource/data/game.data";
const char kLayoutDataFile[] = "resource/layout/ui.data";

} // namespace

DBSystem::DBSystem() {}

DBSystem::~DBSystem()
{
    Release();
}

// ReloadAll calls this again before it decides whether to open the databases.
void DBSystem::ReadSettings()
{
    m_LoadFromDB = table_source::GetSysBool("DataLoadFromDB", false);
    m_Encrypted = table_source::GetSysBool("DataEncryptioned", false);
    m_VarifyAfterLoadAll = table_source::GetSysBool("DataVarifyAfterLoadAll", false);
    m_LayoutLoadEveryTime = table_source::GetSysBool("UILayoutLoadEveryTime", false);
}

bool DBSystem::Init()
{
    ReadSettings();
    // A database that fails to open stops Init before any manager is created.
    if (m_LoadFromDB && !OpenDatabase()) {
        return false;
    }

    size_t count = 0;
    const DBTableEntry* entries = GetDBTableEntries(&count);
    for (size_t i = 0; i < count; ++i) {
        // Entries without a create function are skipped, and managers run in registry order.
        if (entries[i].create != nullptr) {
            m_DataManagers.push_back(entries[i].create(m_LoadFromDB, m_Encrypted));
        }
    }

    unsigned total = 0;
    for (IDataManager* manager : m_DataManagers) {
        std::string name = manager->GetName();
        table_source::LogInfo("Start Load Table=%s\n", name.c_str());
        // The first failing table aborts Init; managers created so far stay in m_DataManagers
        // until Release.
        if (!manager->Init()) {
            table_source::LogFatal("Init DBSystem Failed, DBTable=%s\n", name.c_str());
            CloseDatabase();
            return false;
        }
        total += manager->GetSize();
    }

    // Runs after the table managers because it walks the rows held by UIWindowDataManager.
    if (!BuildLayouts(false)) {
        CloseDatabase();
        return false;
    }
    // The databases are closed before verification, so the global game-database pointer is already
    // null when VarifyAfterLoadAll runs.
    CloseDatabase();

    if (!VerifyAll()) {
        return false;
    }

    // Without an EventSystem there is no reload on update, but Init still succeeds.
    if (EventSystem* events = EventSystem::GetSingletonPtr()) {
        events->RegisterEvent(kEventUpdateFinished, &DBSystem::OnUpdateFinished, "",
                              EventSystem::RANK_TABLE_RELOAD);
    }

    table_source::LogInfo("Init DBSystem Success, DBSystemSize=%u\n", total);
    return true;
}

bool DBSystem::BuildLayouts(bool reload)
{
    UIWindowDataManager* windows = UIWindowDataManager::GetSingletonPtr();
    // No window table means no layouts, and that is not an error.
    if (windows == nullptr) {
        return true;
    }
    const int count = windows->GetItemCount();
    for (int i = 0; i < count; ++i) {
        const UIWindowItemData* row = windows->GetItemByIndex(i);
        if (row == nullptr) {
            continue;
        }
        const std::string windowName = row->mWindowName;
        auto found = m_LayoutManagers.find(windowName);
        // On reload an existing layout re-reads its data; a window added since Init falls through
        // and gets a new manager.
        if (reload && found != m_LayoutManagers.end()) {
            IDataManager* layout = found->second;
            if (!layout->Reload()) {
                table_source::LogFatal("Reload DBSystem Failed, DBTable=%s\n", layout->GetName().c_str());
                return false;
            }
            continue;
        }
        if (found != m_LayoutManagers.end()) {
            continue;  // the first layout of a name stays
        }
        UILayoutDataManager* layout =
            new UILayoutDataManager(m_LoadFromDB, m_Encrypted, windowName, m_LayoutLoadEveryTime);
        if (!layout->Init()) {
            table_source::LogFatal("Init DBSystem Failed, DBTable=%s\n", layout->GetName().c_str());
            // Only the failing layout is deleted here; layouts built earlier in the loop stay in
            // the map.
            delete layout;
            return false;
        }
        m_LayoutManagers.emplace(windowName, layout);
    }
    return true;
}

bool DBSystem::VerifyAll()
{
    // Both settings must be on; IsDataNeedVerify true with DataVarifyAfterLoadAll false skips
    // verification.
    if (!IsDataNeedVerify() || !m_VarifyAfterLoadAll) {
        return true;
    }
    // Only data managers are verified, not layout managers.
    for (IDataManager* manager : m_DataManagers) {
        if (!manager->VarifyAfterLoadAll()) {
            table_source::LogFatal("Varify DBSystem Failed, DBTable=%s\n", manager->GetName().c_str());
            return false;
        }
    }
    return true;
}

void DBSystem::Tick()
{
    for (IDataManager* manager : m_DataManagers) {
        manager->Tick();
    }
}

void DBSystem::Destroy()
{
    Release();
    table_source::LogInfo("Destroy DBSystem Success\n");
}

void DBSystem::Release()
{
    // Each manager gets Destroy before delete; data managers go first, then layouts, then the
    // databases are closed.
    for (IDataManager* manager : m_DataManagers) {
        manager->Destroy();
        delete manager;
    }
    m_DataManagers.clear();
    for (auto& layout : m_LayoutManagers) {
        layout.second->Destroy();
        delete layout.second;
    }
    m_LayoutManagers.clear();
    CloseDatabase();
}

IDataManager* DBSystem::GetUILayoutDataManager(const std::string& windowName)
{
    auto found = m_LayoutManagers.find(windowName);
    return found == m_LayoutManagers.end() ? nullptr : found->second;
}

bool DBSystem::IsDataNeedVerify()
{
    return table_source::IsDataNeedVerify();
}

std::string DBSystem::GetDataEncryptionKey()
{
    return table_source::DataEncryptionKey();
}

std::string DBSystem::GetLocalDataEncryptionKey()
{
    return table_source::LocalDataEncryptionKey();
}

// Both argument orders lead to the same TableXorCrypt call, with length widened from unsigned to
// size_t.
char* DBSystem::XorCrypt(const char* key, char* buffer, unsigned length)
{
    return TableXorCrypt(key, buffer, length);
}

char* DBSystem::XorCrypt(char* buffer, unsigned length, const char* key)
{
    return TableXorCrypt(key, buffer, length);
}

bool DBSystem::OpenDatabase()
{
    CloseDatabase();
    std::string gamePath = table_source::FullResourcePath(kGameDataFile);
    if (!m_GameDatabase.Open(gamePath)) {
        table_source::LogFatal("Init DBSystem Failed, DBFile=%s\n", gamePath.c_str());
        return false;
    }
    std::string layoutPath = table_source::FullResourcePath(kLayoutDataFile);
    if (!m_LayoutDatabase.Open(layoutPath)) {
        table_source::LogFatal("Init DBSystem Failed, UI DBFile=%s\n", layoutPath.c_str());
        // Closing the game file leaves both databases closed after a failed open.
        m_GameDatabase.Close();
        return false;
    }
    // The pointer is published only after both files have opened, so loaders never see a half-open
    // state.
    TableDatabase::SetGameDatabase(&m_GameDatabase);
    return true;
}

void DBSystem::CloseDatabase()
{
    // The global pointer is cleared only when it points at this system's database, so a pointer
    // set elsewhere is left alone.
    if (TableDatabase::GetGameDatabase() == &m_GameDatabase) {
        TableDatabase::SetGameDatabase(nullptr);
    }
    m_LayoutDatabase.Close();
    m_GameDatabase.Close();
}

bool DBSystem::ReadTableBlob(const std::string& name, std::vector<char>& out) const
{
    return m_GameDatabase.ReadBlob(name, out);
}

bool DBSystem::ReadLayoutBlob(const std::string& name, std::vector<char>& out) const
{
    return m_LayoutDatabase.ReadBlob(name, out);
}

void DBSystem::OnUpdateFinished(int, const std::string&, std::list<std::string>& args)
{
    if (args.empty()) {
        return;
    }
    int value = 0;  // a first argument that is not a number counts as 0
    std::sscanf(args.front().c_str(), "%d", &value);
    // For example, "3" reloads, while "0" leaves the tables as they are.
    if (value == 0) {
        return;
    }
    // The handler is static, so it reaches the instance through the singleton.
    if (DBSystem* system = GetSingletonPtr()) {
        system->ReloadAll();
    }
}

bool DBSystem::ReloadAll()
{
    ReadSettings();
    if (m_LoadFromDB && !OpenDatabase()) {
        table_source::LogInfo("Reload DBSystem Failed\n");
        return false;
    }
    unsigned total = 0;
    for (IDataManager* manager : m_DataManagers) {
        std::string name = manager->GetName();
        table_source::LogInfo("Start ReLoad Table=%s\n", name.c_str());
        // A failing reload stops the loop, so the tables after it are not reloaded.
        if (!manager->Reload()) {
            table_source::LogFatal("Reload DBSystem Failed, DBTable=%s\n", name.c_str());
            CloseDatabase();
            return false;
        }
        total += manager->GetSize();
    }
    if (!BuildLayouts(true)) {
        CloseDatabase();
        return false;
    }
    CloseDatabase();
    if (!VerifyAll()) {
        return false;
    }
    table_source::LogInfo("Reload DBSystem Success, DBSystemSize=%u\n", total);
    return true;
}
