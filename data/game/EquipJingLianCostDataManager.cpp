/*
 * Reads the refining cost table into EquipJingLianCostData rows and finds the cost of one group
 * and level by scanning those rows.
 */
#include "EquipJingLianCostDataManager.h"

const TableColumns<EquipJingLianCostData>& EquipJingLianCostData::Columns()
{
    // Each SkipText(128) consumes a text column that the row does not keep. Dropping one would
    // shift every later field onto the wrong column.
    static const TableColumns<EquipJingLianCostData> columns = {
        SkipInt(),
        Col<&EquipJingLianCostData::itemGroupId>(),
        SkipText(128),
        Col<&EquipJingLianCostData::level>(),
        Col<&EquipJingLianCostData::costMoney>(),
        Col<&EquipJingLianCostData::costYuanBao>(),
        Col<&EquipJingLianCostData::costJingLianStone>(),
        Col<&EquipJingLianCostData::costItemId1>(),
        SkipText(128),
        Col<&EquipJingLianCostData::costItemNum1>(),
        Col<&EquipJingLianCostData::costItemId2>(),
        SkipText(128),
        Col<&EquipJingLianCostData::costItemNum2>(),
    };
    return columns;
}

EquipJingLianCostData* EquipJingLianCostDataManager::GetEquipJingLianCostData(int itemGroupId, int level)
{
    return m_Store.FindFirst([&](const EquipJingLianCostData& row) { return row.itemGroupId == itemGroupId && row.level == level; });
}
