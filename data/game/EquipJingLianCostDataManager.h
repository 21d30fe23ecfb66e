#ifndef DATA_GAME_EQUIPJINGLIANCOSTDATAMANAGER_H
#define DATA_GAME_EQUIPJINGLIANCOSTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The refining cost of one cost group and level.
class EquipJingLianCostData : public TableRow<EquipJingLianCostData>
{
public:
    int itemGroupId = 0;
    int level = 0;
    int costMoney = 0;
    int costYuanBao = 0;
    int costJingLianStone = 0;
    int costItemId1 = 0;
    int costItemNum1 = 0;
    int costItemId2 = 0;
    int costItemNum2 = 0;

    static const TableColumns<EquipJingLianCostData>& Columns();
};

// The refining costs ("resource/data/equip_jinglian_cost.txt", database table
// "equipjingliancost"), rows in file order.
class EquipJingLianCostDataManager : public TableDataManager<EquipJingLianCostDataManager, VectorStore<EquipJingLianCostData>>
{
public:
    EquipJingLianCostDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "equipjingliancost", "equip_jinglian_cost.txt")
    {
    }

    // The first row, in file order, with both keys, or null.
    EquipJingLianCostData* GetEquipJingLianCostData(int itemGroupId, int level);
};

#endif
