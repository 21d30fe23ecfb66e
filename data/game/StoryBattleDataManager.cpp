/*
 * Gives the story battle step row its column layout and gathers the steps of one group into a new
 * list.
 */
#include "StoryBattleDataManager.h"

const TableColumns<StoryBattleData>& StoryBattleData::Columns()
{
    // Row is read before cloum, the reverse of the story hit table.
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
    return m_Store.CollectAll<std::list<StoryBattleData*>>([&](const StoryBattleData& row) { return row.groupId == group; });
}
