#ifndef DATA_GAME_MISSIONCOSTDATAMANAGER_H
#define DATA_GAME_MISSIONCOSTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The price factor of the n-th reset of a stage's fight count.
class MissionCostData : public TableRow<MissionCostData>
{
public:
    int mRestTimes = -1;
    float mRestFactor = -1.0f;

    static const TableColumns<MissionCostData>& Columns();
};

// The stage reset prices ("resource/data/reset_guanka_cost.txt", database table
// "reset_guanka_cost"), keyed by mRestTimes.
class MissionCostDataManager : public TableDataManager<MissionCostDataManager, MapStore<&MissionCostData::mRestTimes>>
{
public:
    MissionCostDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "reset_guanka_cost")
    {
    }

    // The row of that reset number; else the row whose number is the row count
    // (the last one when resets are numbered 1 to N); else null.
    MissionCostData* GetMissionCostById(int times);
};

#endif
