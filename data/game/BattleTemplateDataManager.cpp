/*
 * Maps each battle template row onto its fields: one leading integer column is read and dropped,
 * then mId comes before mFlag, unlike the field order.
 */
#include "BattleTemplateDataManager.h"

const TableColumns<BattleTemplateData>& BattleTemplateData::Columns()
{
    static const TableColumns<BattleTemplateData> columns = {
        SkipInt(),
        Col<&BattleTemplateData::mId>(),
        Col<&BattleTemplateData::mFlag>(),
        Col<&BattleTemplateData::mValue1>(),
        Col<&BattleTemplateData::mValue2>(),
        Col<&BattleTemplateData::mFactor1>(),
        Col<&BattleTemplateData::mFactor2>(),
        Col<&BattleTemplateData::mFactor3>(),
    };
    return columns;
}
