#include "EquipZhuLingExpDataManager.h"

const TableColumns<EquipZhuLingExpData>& EquipZhuLingExpData::Columns()
{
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
    for (EquipZhuLingExpData* row : m_Store.Items()) {
        if (row->expType == expType && row->level == level) {
            return row;
        }
    }
    return nullptr;
}
