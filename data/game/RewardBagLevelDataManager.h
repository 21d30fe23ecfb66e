#ifndef DATA_GAME_REWARDBAGLEVELDATAMANAGER_H
#define DATA_GAME_REWARDBAGLEVELDATAMANAGER_H

#include "RewardBagRewards.h"
#include "TableColumns.h"

// One reward bag earned at a player level, with up to six rewards
// (RewardBagRewards).
class RewardBagLevelData : public TableRow<RewardBagLevelData>, public RewardBagRewards
{
public:
    int rewardBagLevelId = 0;
    int needLevel = 0;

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
