#include "StoryBufferInfoDataManager.h"

const TableColumns<StoryBufferInfoData>& StoryBufferInfoData::Columns()
{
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
    std::vector<StoryBufferInfoData*> rows;
    for (StoryBufferInfoData* row : m_Store.Items()) {
        if (row->groupId == group) {
            rows.push_back(row);
        }
    }
    return rows;
}
