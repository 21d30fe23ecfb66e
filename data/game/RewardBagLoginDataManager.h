#ifndef DATA_GAME_REWARDBAGLOGINDATAMANAGER_H
#define DATA_GAME_REWARDBAGLOGINDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One reward bag earned at a count of login days, with up to six rewards. The reward names
// are read through a 50-byte buffer (at most 49 characters).
class RewardBagLoginData : public TableRow<RewardBagLoginData>
{
public:
    int rewardBagLoginId = 0;
    int needDay = 0;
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

    static const TableColumns<RewardBagLoginData>& Columns();
};

// The reward bags ("resource/data/rewardbaglogindata.txt", database table "rewardbaglogindata"),
// keyed by bag id.
class RewardBagLoginDataManager : public TableDataManager<RewardBagLoginDataManager, MapStore<&RewardBagLoginData::rewardBagLoginId>>
{
public:
    RewardBagLoginDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "rewardbaglogindata")
    {
    }

    RewardBagLoginData* GetItemDataById(int id) { return m_Store.Find(id); }
    virtual unsigned GetItemSize() { return static_cast<unsigned>(m_Store.Count()); }
    static RewardBagLoginDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
