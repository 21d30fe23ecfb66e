/*
 * Reads the forging level-up cost table into EquipLevelUpCostData rows and finds one type and
 * level by a linear scan over them.
 */
#include "EquipLevelUpCostDataManager.h"

const TableColumns<EquipLevelUpCostData>& EquipLevelUpCostData::Columns()
{
    // The text column between level and cost is read past and not stored.
    static const TableColumns<EquipLevelUpCostData> columns = {
        SkipInt(),
        Col<&EquipLevelUpCostData::duanZaoCostType>(),
        Col<&EquipLevelUpCostData::level>(),
        SkipText(128),
        Col<&EquipLevelUpCostData::cost>(),
    };
    return columns;
}

EquipLevelUpCostData* EquipLevelUpCostDataManager::GetEquipLevelUpCostData(int duanZaoCostType, int level)
{
    return m_Store.FindFirst([&](const EquipLevelUpCostData& row) { return row.duanZaoCostType == duanZaoCostType && row.level == level; });
}
