/*
 * Maps each state template row onto its fields; the column list is built once, on the first call,
 * and reused for every later load.
 */
#include "BuffEffectTemplateDataManager.h"

const TableColumns<BuffEffectTemplateData>& BuffEffectTemplateData::Columns()
{
    // Twenty columns: a dropped leading integer, then the nineteen fields in declaration order,
    // with each effect's flag column directly before its name column.
    static const TableColumns<BuffEffectTemplateData> columns = {
        SkipInt(),
        Col<&BuffEffectTemplateData::mBuffId>(),
        Col<&BuffEffectTemplateData::mName>(),
        Col<&BuffEffectTemplateData::mIcon>(),
        Col<&BuffEffectTemplateData::mBuffType>(),
        Col<&BuffEffectTemplateData::mEffect1IsAnimation>(),
        Col<&BuffEffectTemplateData::mEffect1>(),
        Col<&BuffEffectTemplateData::mEffect2IsAnimation>(),
        Col<&BuffEffectTemplateData::mEffect2>(),
        Col<&BuffEffectTemplateData::mEffect3IsAnimation>(),
        Col<&BuffEffectTemplateData::mEffect3>(),
        Col<&BuffEffectTemplateData::mEffect4IsAnimation>(),
        Col<&BuffEffectTemplateData::mEffect4>(),
        Col<&BuffEffectTemplateData::mEffect5IsAnimation>(),
        Col<&BuffEffectTemplateData::mEffect5>(),
        Col<&BuffEffectTemplateData::mParam1>(),
        Col<&BuffEffectTemplateData::mParam2>(),
        Col<&BuffEffectTemplateData::mText1>(),
        Col<&BuffEffectTemplateData::mText2>(),
        Col<&BuffEffectTemplateData::mText3>(),
    };
    return columns;
}
