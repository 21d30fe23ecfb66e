/*
 * Loads one window's layout text into a zero-terminated buffer, taking the file or record name
 * from that window's UIWindowDataManager row. Init, Reload and a load-every-time GetLayoutBuffer
 * all go through Read, which fetches the text, deciphers it with the data key when enabled and
 * appends the terminator. The buffer is swapped in only after a successful read, and the
 * sprite-sheet getters look the window row up again on each call.
 */
#include "UILayoutDataManager.h"

#include "DBSystem.h"
#include "TableCrypt.h"
#include "TableSource.h"
#include "UIWindowDataManager.h"

UILayoutDataManager::UILayoutDataManager(bool loadFromDB, bool encrypted, const std::string& windowName,
                                         bool loadEveryTime)
    : IDataManager(loadFromDB, encrypted), m_WindowName(windowName), m_LoadEveryTime(loadEveryTime ? 1 : 0)
{
}

UILayoutDataManager::~UILayoutDataManager() {}

const UIWindowItemData* UILayoutDataManager::WindowRow() const
{
    // Looked up on every call, so the window table must be loaded first; without it, names and
    // sheet files come back empty.
    UIWindowDataManager* windows = UIWindowDataManager::GetSingletonPtr();
    return windows != nullptr ? windows->GetUIWindowItemByName(m_WindowName) : nullptr;
}

std::string UILayoutDataManager::GetName()
{
    const UIWindowItemData* row = WindowRow();
    if (row == nullptr) {
        return std::string();
    }
    return m_LoadFromDB ? row->mLayoutName : row->mLayoutFile;
}

bool UILayoutDataManager::Read(std::vector<char>& out)
{
    std::string name = GetName();
    out.clear();
    if (name.empty()) {
        table_source::LogError("Layout of window %s: the window has no layout name\n", m_WindowName.c_str());
        return false;
    }
    bool ok;
    if (m_LoadFromDB) {
        DBSystem* db = DBSystem::GetSingletonPtr();
        // An empty database record counts as a failed read.
        ok = db != nullptr && db->ReadLayoutBlob(name, out) && !out.empty();
    } else {
        ok = table_source::ReadResourceFile(name, out);
    }
    if (!ok) {
        table_source::LogError("Layout %s: cannot be read\n", name.c_str());
        return false;
    }
    // The key must not be empty, and deciphering comes before the terminator is appended so the
    // zero byte is never ciphered.
    if (m_Encryptioned) {
        std::string key = table_source::DataEncryptionKey();
        if (key.empty()) {
            table_source::LogError("Layout %s: enciphered, but the data key is empty\n", name.c_str());
            out.clear();
            return false;
        }
        TableXorCrypt(key.c_str(), out.data(), out.size());
    }
    // Example: a 10-byte layout becomes 11 bytes here, and GetSize then reports 10.
    out.push_back(0);
    return true;
}

bool UILayoutDataManager::Init()
{
    // Both paths end in Read, which picks the source from the same flag.
    return m_LoadFromDB ? LoadFromDB() : LoadFromFile();
}

bool UILayoutDataManager::LoadFromFile()
{
    std::vector<char> text;
    if (!Read(text)) {
        return false;
    }
    m_LayoutBuffer.swap(text);
    return true;
}

bool UILayoutDataManager::LoadFromDB()
{
    return LoadFromFile();  // Read picks the source
}

void UILayoutDataManager::Destroy()
{
    // Swapping with a temporary releases the capacity, not just the contents.
    std::vector<char>().swap(m_LayoutBuffer);
}

bool UILayoutDataManager::Reload()
{
    std::vector<char> text;
    if (!Read(text)) {
        return false;
    }
    m_LayoutBuffer.swap(text);
    return true;
}

unsigned UILayoutDataManager::GetSize()
{
    return m_LayoutBuffer.empty() ? 0u : static_cast<unsigned>(m_LayoutBuffer.size() - 1);
}

const char* UILayoutDataManager::GetLayoutBuffer()
{
    // Only plain, unciphered files are re-read, and when the re-read fails the previous text is
    // kept.
    if (!m_Encryptioned && !m_LoadFromDB && m_LoadEveryTime) {
        std::vector<char> text;
        if (Read(text)) {
            m_LayoutBuffer.swap(text);
        }
    }
    return m_LayoutBuffer.empty() ? nullptr : m_LayoutBuffer.data();
}

std::string UILayoutDataManager::GetPlistFile1() const
{
    const UIWindowItemData* row = WindowRow();
    return row != nullptr ? row->mPlistFile1 : std::string();
}

unsigned char UILayoutDataManager::IsUnloadTexture1() const
{
    const UIWindowItemData* row = WindowRow();
    return row != nullptr ? row->mUnloadTexture1 : 0;
}

std::string UILayoutDataManager::GetPlistFile2() const
{
    const UIWindowItemData* row = WindowRow();
    return row != nullptr ? row->mPlistFile2 : std::string();
}

unsigned char UILayoutDataManager::IsUnloadTexture2() const
{
    const UIWindowItemData* row = WindowRow();
    return row != nullptr ? row->mUnloadTexture2 : 0;
}
