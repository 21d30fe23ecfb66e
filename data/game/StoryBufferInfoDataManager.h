#ifndef DATA_GAME_STORYBUFFERINFODATAMANAGER_H
#define DATA_GAME_STORYBUFFERINFODATAMANAGER_H

#include <string>
#include <vector>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One state of a story battle action or hit.
class StoryBufferInfoData : public TableRow<StoryBufferInfoData>
{
public:
    int groupId = 0;
    int templateId = 0;
    int buffState = 0;
    int hpChange = 0;
    int levelHp = 0;
    int levelHpPercen = 0;

    static const TableColumns<StoryBufferInfoData>& Columns();
};

// The story battle states ("resource/data/storybufferinfo.txt", database table
// "storybufferinfo"), rows in file order, read by group.
class StoryBufferInfoDataManager : public TableDataManager<StoryBufferInfoDataManager, ListStore<StoryBufferInfoData>>
{
public:
    StoryBufferInfoDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "storybufferinfo")
    {
    }

    // The rows of that group in file order (empty when none); the table keeps
    // the rows.
    std::vector<StoryBufferInfoData*> GetStoryBufferInfoListById(int group);
};

#endif
