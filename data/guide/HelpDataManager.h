#ifndef DATA_GUIDE_HELPDATAMANAGER_H
#define DATA_GUIDE_HELPDATAMANAGER_H

#include "TableColumns.h"

// One help page of a chapter.
class HelpData : public TableRow<HelpData>
{
public:
    int firstLevelDirId = -1;
    int secondLevelDirId = -1;
    char firstLevelDirName[128] = {};
    char secondLevelDirName[128] = {};
    char richTextContent[16384] = {};

    static const TableColumns<HelpData>& Columns();
};

// The help pages ("resource/data/help.txt", database table "help"), grouped
// by chapter, pages in file order. GetSize counts one row per chapter.
class HelpDataManager : public TableDataManager<HelpDataManager, GroupStore<&HelpData::firstLevelDirId>>
{
public:
    HelpDataManager(bool loadFromDB, bool encrypted);

    // The page of that chapter with that page id, or null.
    HelpData* GetHelpData(int chapter, int page) const;
    int GetFirstLevelDirCount() const { return static_cast<int>(m_Store.Count()); }
    // The number of pages of the chapter, 0 when it has none.
    int GetSecondLevelDirCount(int chapter) const;
};

#endif
