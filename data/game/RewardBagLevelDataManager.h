#ifndef DATA_GAME_REWARDBAGLEVELDATAMANAGER_H
#define DATA_GAME_REWARDBAGLEVELDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One reward bag earned at a player level, with up to six rewards. The reward names
// are read through a 50-byte buffer (at most 49 characters).
class RewardBagLevelData : public TableRow<RewardBagLevelData>
{
public:
    int rewardBagLevelId = 0;
    int needLevel = 0;
    int rewardId1 = 0;
    std::string rewardName1;
    int rewardCount1 = 0;
    int rewardId2 = 0;
    std::string rewardName2;
    int rewardCount2 = 0;
    int rewardId3 = 0;
    std::string rewardName3;
    int rewardCount3 = 0;
    int rewardId4 = 0;
    std::string rewardName4;
    int rewardCount4 = 0;
    int rewardId5 = 0;
    std::string rewardName5;
    int rewardCount5 = 0;
    int rewardId6 = 0;
    std::string rewardName6;
    int rewardCount6 = 0;

    static const TableColumns<RewardBagLevelData>& Columns();
};

// The reward bags ("resource/data/rewardbagleveldata.txt", database table "rewardbagleveldata"),
// keyed by bag id.
class RewardBagLevelDataManager : public TableDataManager<RewardBagLevelDataManager, MapStore<&RewardBagLevelData::rewardBagLevelId>>
{
public:
    RewardBagLevelDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "rewardbagleveldata")
    {
    }

    RewardBagLevelData* GetItemDataById(int id) { return m_Store.Find(id); }
    virtual unsigned GetItemSize() { return static_cast<unsigned>(m_Store.Count()); }
    static RewardBagLevelDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
