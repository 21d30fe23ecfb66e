/*
 * Lists the 24 columns of a skill effect row: a dropped first column, then one column for each
 * field in the order the fields are declared.
 */
#include "SkillEffectTemplateDataManager.h"

const TableColumns<SkillEffectTemplateData>& SkillEffectTemplateData::Columns()
{
    // Built once on the first call and returned by reference after that; position alone ties a
    // column to a field, so moving an entry shifts every later field onto the wrong column.
    static const TableColumns<SkillEffectTemplateData> columns = {
        SkipInt(),
        Col<&SkillEffectTemplateData::mSkillId>(),
        Col<&SkillEffectTemplateData::mName>(),
        Col<&SkillEffectTemplateData::mParam1>(),
        Col<&SkillEffectTemplateData::mAttackType>(),
        Col<&SkillEffectTemplateData::mParam2>(),
        Col<&SkillEffectTemplateData::mParam3>(),
        Col<&SkillEffectTemplateData::mParam4>(),
        Col<&SkillEffectTemplateData::mParam5>(),
        Col<&SkillEffectTemplateData::mText1>(),
        Col<&SkillEffectTemplateData::mParam6>(),
        Col<&SkillEffectTemplateData::mEffect1IsAnimation>(),
        Col<&SkillEffectTemplateData::mEffect1>(),
        Col<&SkillEffectTemplateData::mEffect2IsAnimation>(),
        Col<&SkillEffectTemplateData::mEffect2>(),
        Col<&SkillEffectTemplateData::mEffectTime>(),
        Col<&SkillEffectTemplateData::mFlag1>(),
        Col<&SkillEffectTemplateData::mParam7>(),
        Col<&SkillEffectTemplateData::mFlyImage>(),
        Col<&SkillEffectTemplateData::mText2>(),
        Col<&SkillEffectTemplateData::mSound1>(),
        Col<&SkillEffectTemplateData::mSound2>(),
        Col<&SkillEffectTemplateData::mSound3>(),
        Col<&SkillEffectTemplateData::mFlag2>(),
    };
    return columns;
}
