#ifndef DATA_GAME_REWARDBAGLOGINDATAMANAGER_H
#define DATA_GAME_REWARDBAGLOGINDATAMANAGER_H

#include "RewardBagRewards.h"
#include "TableColumns.h"

// One reward bag earned at a count of login days, with up to six rewards
// (RewardBagRewards).
class RewardBagLoginData : public TableRow<RewardBagLoginData>, public RewardBagRewards
{
public:
    int rewardBagLoginId = 0;
    int needDay = 0;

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
