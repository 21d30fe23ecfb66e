#ifndef DATA_GAME_MONEYTREEUSECOSTDATAMANAGER_H
#define DATA_GAME_MONEYTREEUSECOSTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The cost of the n-th use of the money tree.
class MoneyTreeUseCostData : public TableRow<MoneyTreeUseCostData>
{
public:
    int useTime = 0;
    int cost = 0;

    static const TableColumns<MoneyTreeUseCostData>& Columns();
};

// The money tree use costs ("resource/data/money_tree_use_cost.txt", database
// table "moneytreeusecost"), keyed by useTime.
class MoneyTreeUseCostDataManager : public TableDataManager<MoneyTreeUseCostDataManager, MapStore<&MoneyTreeUseCostData::useTime>>
{
public:
    MoneyTreeUseCostDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "moneytreeusecost", "money_tree_use_cost.txt")
    {
    }

    MoneyTreeUseCostData* GetCostByUseTime(int useTime) { return m_Store.Find(useTime); }
};

#endif
