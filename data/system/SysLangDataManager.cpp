/*
 * Looks up system texts by id and returns a shared empty string for unknown ids or any language
 * other than 0. The one-argument lookup reads the language setting first.
 */
#include "SysLangDataManager.h"

const TableColumns<SysLangItemData>& SysLangItemData::Columns()
{
    static const TableColumns<SysLangItemData> columns = {
        SkipInt(),
        Col<&SysLangItemData::mId>(),
        Col<&SysLangItemData::mText>(kTagged),
    };
    return columns;
}

SysLangDataManager::SysLangDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "syslang")
{
}

const std::string& SysLangDataManager::EmptyText()
{
    // Allocated once and never freed, so the returned reference stays valid even during static
    // teardown.
    static const std::string* empty = new std::string();
    return *empty;
}

const std::string& SysLangDataManager::GetSysLangById(int id)
{
    // Checking the id first means the setting is not read for unknown ids.
    if (m_Store.Find(id) == nullptr) {
        return EmptyText();
    }
    // The language setting lives in the account file.
    return GetSysLangById(id, table_source::GetSysInt(4, "SysLangType", 0));
}

const std::string& SysLangDataManager::GetSysLangById(int id, int language)
{
    SysLangItemData* row = m_Store.Find(id);
    // Only language 0 has text, so any other setting yields the empty text even for a known id.
    if (row == nullptr || language != 0) {
        return EmptyText();
    }
    return row->mText;
}
