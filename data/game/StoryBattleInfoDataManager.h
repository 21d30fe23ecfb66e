#ifndef DATA_GAME_STORYBATTLEINFODATAMANAGER_H
#define DATA_GAME_STORYBATTLEINFODATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One action of the story battle.
class StoryBattleInfoData : public TableRow<StoryBattleInfoData>
{
public:
    int index = 0;
    unsigned char isSolider = 0;
    int cloum = 0;
    int row = 0;
    int skillId = 0;
    int skillEffect = 0;
    unsigned char isMainAttendant = 0;
    int attackGroupId = 0;
    int buffGroupId = 0;

    static const TableColumns<StoryBattleInfoData>& Columns();
};

// The story battle actions ("resource/data/storybattleinfo.txt", database table
// "storybattleinfo"), keyed by index; the first row of an index stays. Walk
// the rows in ascending index.
class StoryBattleInfoDataManager : public TableDataManager<StoryBattleInfoDataManager, MapStore<&StoryBattleInfoData::index>>
{
public:
    StoryBattleInfoDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "storybattleinfo")
    {
    }
};

#endif
