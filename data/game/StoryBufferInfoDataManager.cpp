/*
 * Gives the story state row its column layout and gathers the states of one group by scanning the
 * table.
 */
#include "StoryBufferInfoDataManager.h"

const TableColumns<StoryBufferInfoData>& StoryBufferInfoData::Columns()
{
    // Seven columns: a dropped first one, then the six fields in declared order.
    static const TableColumns<StoryBufferInfoData> columns = {
        SkipInt(),
        Col<&StoryBufferInfoData::groupId>(),
        Col<&StoryBufferInfoData::templateId>(),
        Col<&StoryBufferInfoData::buffState>(),
        Col<&StoryBufferInfoData::hpChange>(),
        Col<&StoryBufferInfoData::levelHp>(),
        Col<&StoryBufferInfoData::levelHpPercen>(),
    };
    return columns;
}

std::vector<StoryBufferInfoData*> StoryBufferInfoDataManager::GetStoryBufferInfoListById(int group)
{
    // Each call scans every row, so its cost grows with the table.
    return m_Store.CollectAll<std::vector<StoryBufferInfoData*>>(
        [&](const StoryBufferInfoData& row) { return row.groupId == group; });
}
