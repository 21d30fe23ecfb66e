/*
 * Reads the reset price rows and looks one up, with a fallback when the exact row is missing.
 */
#include "MissionCostDataManager.h"

const TableColumns<MissionCostData>& MissionCostData::Columns()
{
    static const TableColumns<MissionCostData> columns = {
        SkipInt(),
        Col<&MissionCostData::mRestTimes>(),
        Col<&MissionCostData::mRestFactor>(),
    };
    return columns;
}

MissionCostData* MissionCostDataManager::GetMissionCostById(int times)
{
    MissionCostData* row = m_Store.Find(times);
    if (row != nullptr) {
        return row;
    }
    // With keys 1 to 5 and times 9, Find(9) misses, so Find(5) is returned. With keys 0 to 4, the
    // same call gives null.
    return m_Store.Find(static_cast<int>(m_Store.Count()));
}
