#ifndef DATA_GAME_EQUIPLEVELUPCOSTDATAMANAGER_H
#define DATA_GAME_EQUIPLEVELUPCOSTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The forging level-up cost of one cost type and level.
class EquipLevelUpCostData : public TableRow<EquipLevelUpCostData>
{
public:
    int duanZaoCostType = 0;
    int level = 0;
    int cost = 0;

    static const TableColumns<EquipLevelUpCostData>& Columns();
};

// The forging level-up costs ("resource/data/equiplevelupcost.txt", database
// table "equiplevelupcost"), rows in file order.
class EquipLevelUpCostDataManager : public TableDataManager<EquipLevelUpCostDataManager, VectorStore<EquipLevelUpCostData>>
{
public:
    EquipLevelUpCostDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "equiplevelupcost")
    {
    }

    // The first row, in file order, with both keys, or null.
    EquipLevelUpCostData* GetEquipLevelUpCostData(int duanZaoCostType, int level);
};

#endif
