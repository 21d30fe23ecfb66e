#ifndef DATA_GAME_REWARDBAGSIGNDATAMANAGER_H
#define DATA_GAME_REWARDBAGSIGNDATAMANAGER_H

#include "RewardBagRewards.h"
#include "TableColumns.h"

// One reward bag earned at a count of sign-in days, with up to six rewards
// (RewardBagRewards).
class RewardBagSignData : public TableRow<RewardBagSignData>, public RewardBagRewards
{
public:
    int rewardBagSignId = 0;
    int needSignDay = 0;

    static const TableColumns<RewardBagSignData>& Columns();
};

// The reward bags ("resource/data/rewardbagsigndata.txt", database table "rewardbagsigndata"),
// keyed by bag id.
class RewardBagSignDataManager : public TableDataManager<RewardBagSignDataManager, MapStore<&RewardBagSignData::rewardBagSignId>>
{
public:
    RewardBagSignDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "rewardbagsigndata")
    {
    }

    RewardBagSignData* GetItemDataById(int id) { return m_Store.Find(id); }
    unsigned GetItemSize() { return static_cast<unsigned>(m_Store.Count()); }
    static RewardBagSignDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
