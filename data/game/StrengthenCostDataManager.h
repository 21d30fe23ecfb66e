#ifndef DATA_GAME_STRENGTHENCOSTDATAMANAGER_H
#define DATA_GAME_STRENGTHENCOSTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// A cost per id.
class StrengthenCostData : public TableRow<StrengthenCostData>
{
public:
    int mId = -1;
    int mCost = -1;

    static const TableColumns<StrengthenCostData>& Columns();
};

// The strengthen costs ("resource/data/strengthencost.txt", database table
// "strengthencost"), keyed by mId; loaded and kept.
class StrengthenCostDataManager : public TableDataManager<StrengthenCostDataManager, MapStore<&StrengthenCostData::mId>>
{
public:
    StrengthenCostDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "strengthencost")
    {
    }
};

#endif
