/*
 * Parses the experience-curve table and finds the row for one curve and level by scanning the rows
 * in file order.
 */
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
    // Both the curve and the level must match, so the same level number in another curve is never
    // returned.
    return m_Store.FindFirst([&](const WuLinPuExpData& row) { return row.mExpType == expType && row.mLevel == level; });
}
