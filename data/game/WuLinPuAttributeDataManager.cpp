/*
 * Parses rows of the attribute table into per-kind, per-level bonuses kept in file order, and
 * finds the first row of a given kind and level.
 */
#include "WuLinPuAttributeDataManager.h"

const TableColumns<WuLinPuAttributeData>& WuLinPuAttributeData::Columns()
{
    // The five trailing SkipInt entries read five columns and store nothing. They still have to be
    // listed so the column count per row matches.
    static const TableColumns<WuLinPuAttributeData> columns = {
        SkipInt(),
        Col<&WuLinPuAttributeData::mAttType>(),
        Col<&WuLinPuAttributeData::mAttLevel>(),
        Col<&WuLinPuAttributeData::mAttDes>(),
        Col<&WuLinPuAttributeData::mHpAdded>(),
        Col<&WuLinPuAttributeData::mAttackAdded>(),
        Col<&WuLinPuAttributeData::mDefenseAdded>(),
        Col<&WuLinPuAttributeData::mWisdomAdded>(),
        Col<&WuLinPuAttributeData::mAgileAdded>(),
        SkipInt(),
        SkipInt(),
        SkipInt(),
        SkipInt(),
        SkipInt(),
    };
    return columns;
}

WuLinPuAttributeData* WuLinPuAttributeDataManager::GetWuLinPuAttributeData(int type, int level)
{
    // FindFirst stops at the first match in file order; a later duplicate of the same kind and
    // level is never returned.
    return m_Store.FindFirst([&](const WuLinPuAttributeData& row) { return row.mAttType == type && row.mAttLevel == level; });
}
