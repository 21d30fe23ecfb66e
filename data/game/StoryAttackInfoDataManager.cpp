/*
 * Gives the story hit row its column layout and gathers the hits of one group by scanning the
 * table.
 */
#include "StoryAttackInfoDataManager.h"

const TableColumns<StoryAttackInfoData>& StoryAttackInfoData::Columns()
{
    // The column index is read before the row index here, the reverse of the story battle step
    // table.
    static const TableColumns<StoryAttackInfoData> columns = {
        SkipInt(),
        Col<&StoryAttackInfoData::groupId>(),
        Col<&StoryAttackInfoData::isSolider>(),
        Col<&StoryAttackInfoData::cloum>(),
        Col<&StoryAttackInfoData::row>(),
        Col<&StoryAttackInfoData::harmValue>(),
        Col<&StoryAttackInfoData::levelHp>(),
        Col<&StoryAttackInfoData::levelHpPercen>(),
        Col<&StoryAttackInfoData::isCrit>(),
        Col<&StoryAttackInfoData::isDodge>(),
        Col<&StoryAttackInfoData::isParry>(),
        Col<&StoryAttackInfoData::buffGroupId>(),
    };
    return columns;
}

std::vector<StoryAttackInfoData*> StoryAttackInfoDataManager::GetStoryAttackInfoListById(int group)
{
    // Each call builds a new vector from a full scan.
    return m_Store.CollectAll<std::vector<StoryAttackInfoData*>>(
        [&](const StoryAttackInfoData& row) { return row.groupId == group; });
}
