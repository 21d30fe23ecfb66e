/*
 * Reads the spirit infusion experience table into EquipZhuLingExpData rows and finds one curve and
 * level by a linear scan.
 */
#include "EquipZhuLingExpDataManager.h"

const TableColumns<EquipZhuLingExpData>& EquipZhuLingExpData::Columns()
{
    // The text column after expType is consumed and discarded, so that level lands on its own
    // column.
    static const TableColumns<EquipZhuLingExpData> columns = {
        SkipInt(),
        Col<&EquipZhuLingExpData::expType>(),
        SkipText(128),
        Col<&EquipZhuLingExpData::level>(),
        Col<&EquipZhuLingExpData::exp>(),
    };
    return columns;
}

EquipZhuLingExpData* EquipZhuLingExpDataManager::GetEquipZhuLingExpData(int expType, int level)
{
    return m_Store.FindFirst([&](const EquipZhuLingExpData& row) { return row.expType == expType && row.level == level; });
}
