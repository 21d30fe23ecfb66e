#include "WuLinPuExpDataManager.h"

const TableColumns<WuLinPuExpData>& WuLinPuExpData::Columns()
{
    static const TableColumns<WuLinPuExpData> columns = {
        SkipInt(),
        Col<&WuLinPuExpData::mExpType>(),
        Col<&WuLinPuExpData::mExpDes>(),
        Col<&WuLinPuExpData::mLevel>(),
        Col<&WuLinPuExpData::mExpNeed>(),
        Col<&WuLinPuExpData::mPlayerLvNeed>(),
        Col<&WuLinPuExpData::mLuckPara>(),
    };
    return columns;
}

WuLinPuExpData* WuLinPuExpDataManager::GetWuLinPuExpData(int expType, int level)
{
    for (WuLinPuExpData* row : m_Store.Items()) {
        if (row->mExpType == expType && row->mLevel == level) {
            return row;
        }
    }
    return nullptr;
}
