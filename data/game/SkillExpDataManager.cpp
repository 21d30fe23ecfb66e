/*
 * Lists the skill experience row's columns: a dropped first column, then level, experience and
 * factor.
 */
#include "SkillExpDataManager.h"

const TableColumns<SkillExpData>& SkillExpData::Columns()
{
    static const TableColumns<SkillExpData> columns = {
        SkipInt(),
        Col<&SkillExpData::mSkillLevel>(),
        Col<&SkillExpData::mSkillExp>(),
        Col<&SkillExpData::mExpFactor>(),
    };
    return columns;
}
