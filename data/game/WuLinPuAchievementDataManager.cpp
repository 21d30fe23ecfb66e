/*
 * Describes how a row of the achievement table is parsed: one leading integer column is dropped
 * and the rest fill the fields in order.
 */
#include "WuLinPuAchievementDataManager.h"

const TableColumns<WuLinPuAchievementData>& WuLinPuAchievementData::Columns()
{
    // mAchiId, the store key, comes from the second column. Reordering these entries would shift
    // every later field.
    static const TableColumns<WuLinPuAchievementData> columns = {
        SkipInt(),
        Col<&WuLinPuAchievementData::mAchiId>(),
        Col<&WuLinPuAchievementData::mAchiName>(),
        Col<&WuLinPuAchievementData::mAchiDes>(),
        Col<&WuLinPuAchievementData::mAchiLvRequired>(),
        Col<&WuLinPuAchievementData::mBigImg>(),
        Col<&WuLinPuAchievementData::mSmallImg>(),
        Col<&WuLinPuAchievementData::mXiyoudu>(),
        Col<&WuLinPuAchievementData::mEnergyIncreaseValue>(),
        Col<&WuLinPuAchievementData::mEnergyIncreaseDes>(),
    };
    return columns;
}
