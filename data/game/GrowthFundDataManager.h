#ifndef DATA_GAME_GROWTHFUNDDATAMANAGER_H
#define DATA_GAME_GROWTHFUNDDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One step of the growth plan: the yuanbao it pays at a player level.
class GrowthFundData : public TableRow<GrowthFundData>
{
public:
    int growplanId = 0;
    int growplanNeedLevel = 0;
    int growplanRewardYuan = 0;

    static const TableColumns<GrowthFundData>& Columns();
};

// The growth plan steps ("resource/data/growthfunddata.txt", database table
// "growthfunddata"), keyed by growplanId.
class GrowthFundDataManager : public TableDataManager<GrowthFundDataManager, MapStore<&GrowthFundData::growplanId>>
{
public:
    GrowthFundDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "growthfunddata")
    {
    }

    GrowthFundData* GetItemDataById(int id) { return m_Store.Find(id); }
    virtual unsigned GetItemSize() { return static_cast<unsigned>(m_Store.Count()); }
    static GrowthFundDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
