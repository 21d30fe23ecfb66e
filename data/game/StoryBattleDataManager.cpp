#include "StoryBattleDataManager.h"

const TableColumns<StoryBattleData>& StoryBattleData::Columns()
{
    static const TableColumns<StoryBattleData> columns = {
        SkipInt(),
        Col<&StoryBattleData::groupId>(),
        Col<&StoryBattleData::stepValue>(),
        Col<&StoryBattleData::stepType>(),
        Col<&StoryBattleData::guideStepId>(),
        Col<&StoryBattleData::isOwnSide>(),
        Col<&StoryBattleData::row>(),
        Col<&StoryBattleData::cloum>(),
    };
    return columns;
}

std::list<StoryBattleData*> StoryBattleDataManager::GetStoryBattleDataListById(int group)
{
    std::list<StoryBattleData*> rows;
    for (StoryBattleData* row : m_Store.Items()) {
        if (row->groupId == group) {
            rows.push_back(row);
        }
    }
    return rows;
}
