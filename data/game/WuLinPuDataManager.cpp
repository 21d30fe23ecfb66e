/*
 * Lists how the hero table's columns fill WuLinPuData: the first integer column and one trailing
 * text column are read but not stored.
 */
#include "WuLinPuDataManager.h"

const TableColumns<WuLinPuData>& WuLinPuData::Columns()
{
    // SkipText(128) at the end consumes the last text column without keeping it. Removing it would
    // leave that column unaccounted for.
    static const TableColumns<WuLinPuData> columns = {
        SkipInt(),
        Col<&WuLinPuData::mHeroId>(),
        Col<&WuLinPuData::mHeroName>(),
        Col<&WuLinPuData::mHeroDes>(),
        Col<&WuLinPuData::mCardId>(),
        Col<&WuLinPuData::mXiyoudu>(),
        Col<&WuLinPuData::mTabIndex>(),
        Col<&WuLinPuData::mSortIndex>(),
        Col<&WuLinPuData::mCardBigImage>(),
        Col<&WuLinPuData::mCardHeadImage>(),
        Col<&WuLinPuData::mExpType>(),
        Col<&WuLinPuData::mAttType>(),
        SkipText(128),
    };
    return columns;
}
