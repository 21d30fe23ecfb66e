#ifndef DATA_SCENE_BEHAVIORDATAMANAGER_H
#define DATA_SCENE_BEHAVIORDATAMANAGER_H

#include "TableColumns.h"

// A behavior row: kept with the tables, read by nothing.
class BehaviorData : public TableRow<BehaviorData>
{
public:
    int mBehaviorId = 0;
    char mBehaviorName[128] = {};
    char mBehaviorParam[128] = {};

    static const TableColumns<BehaviorData>& Columns();
};

// The behaviors ("resource/data/behavior.txt", database table "behavior"),
// keyed by id.
class BehaviorDataManager : public TableDataManager<BehaviorDataManager, MapStore<&BehaviorData::mBehaviorId>>
{
public:
    BehaviorDataManager(bool loadFromDB, bool encrypted);
};

#endif
