/*
 * Parses the help table into pages grouped by chapter id and finds a page by chapter and page id.
 * Both lookups go through the chapter's page vector from the group store.
 */
#include "HelpDataManager.h"

const TableColumns<HelpData>& HelpData::Columns()
{
    static const TableColumns<HelpData> columns = {
        SkipInt(),
        Col<&HelpData::firstLevelDirId>(),
        Col<&HelpData::secondLevelDirId>(),
        Col<&HelpData::firstLevelDirName>(),
        Col<&HelpData::secondLevelDirName>(),
        Col<&HelpData::richTextContent>(),
    };
    return columns;
}

HelpDataManager::HelpDataManager(bool loadFromDB, bool encrypted) : TableDataManager(loadFromDB, encrypted, "help") {}

HelpData* HelpDataManager::GetHelpData(int chapter, int page) const
{
    // Find gives the chapter's page vector, or null for a chapter with no rows.
    const std::vector<HelpData*>* pages = m_Store.Find(chapter);
    if (pages == nullptr) {
        return nullptr;
    }
    for (HelpData* row : *pages) {
        // Pages are matched by their secondLevelDirId value, not by position. Page id 3 may sit at
        // any index, and the first row with that id wins.
        if (row->secondLevelDirId == page) {
            return row;
        }
    }
    return nullptr;
}

int HelpDataManager::GetSecondLevelDirCount(int chapter) const
{
    const std::vector<HelpData*>* pages = m_Store.Find(chapter);
    // An unknown chapter counts as 0 pages.
    return pages == nullptr ? 0 : static_cast<int>(pages->size());
}
