/*
 * Lists the ten columns of a story battle action: a dropped first column, then index, which keys
 * the store, and the other fields in declared order.
 */
#include "StoryBattleInfoDataManager.h"

const TableColumns<StoryBattleInfoData>& StoryBattleInfoData::Columns()
{
    static const TableColumns<StoryBattleInfoData> columns = {
        SkipInt(),
        Col<&StoryBattleInfoData::index>(),
        Col<&StoryBattleInfoData::isSolider>(),
        Col<&StoryBattleInfoData::cloum>(),
        Col<&StoryBattleInfoData::row>(),
        Col<&StoryBattleInfoData::skillId>(),
        Col<&StoryBattleInfoData::skillEffect>(),
        Col<&StoryBattleInfoData::isMainAttendant>(),
        Col<&StoryBattleInfoData::attackGroupId>(),
        Col<&StoryBattleInfoData::buffGroupId>(),
    };
    return columns;
}
