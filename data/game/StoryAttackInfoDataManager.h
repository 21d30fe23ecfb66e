#ifndef DATA_GAME_STORYATTACKINFODATAMANAGER_H
#define DATA_GAME_STORYATTACKINFODATAMANAGER_H

#include <string>
#include <vector>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One hit of a story battle action.
class StoryAttackInfoData : public TableRow<StoryAttackInfoData>
{
public:
    int groupId = 0;
    unsigned char isSolider = 0;
    int cloum = 0;
    int row = 0;
    int harmValue = 0;
    int levelHp = 0;
    int levelHpPercen = 0;
    unsigned char isCrit = 0;
    unsigned char isDodge = 0;
    unsigned char isParry = 0;
    int buffGroupId = 0;

    static const TableColumns<StoryAttackInfoData>& Columns();
};

// The story battle hits ("resource/data/storyattackinfo.txt", database table
// "storyattackinfo"), rows in file order, read by group.
class StoryAttackInfoDataManager : public TableDataManager<StoryAttackInfoDataManager, ListStore<StoryAttackInfoData>>
{
public:
    StoryAttackInfoDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "storyattackinfo")
    {
    }

    // The rows of that group in file order (empty when none); the table keeps
    // the rows.
    std::vector<StoryAttackInfoData*> GetStoryAttackInfoListById(int group);
};

#endif
