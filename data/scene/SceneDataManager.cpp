/*
 * Reads scene rows in file column order and finds a scene by its map and mission ids with a linear
 * search over the list.
 */
#include "SceneDataManager.h"

const TableColumns<SceneData>& SceneData::Columns()
{
    static const TableColumns<SceneData> columns = {
        SkipInt(),
        Col<&SceneData::mMapId>(),
        Col<&SceneData::mMissionId>(),
        Col<&SceneData::mGridOriginA>(),
        Col<&SceneData::mGridOriginB>(),
        Col<&SceneData::mSceneFolder>(),
        Col<&SceneData::mMissionPath>(),
        Col<&SceneData::mBattleBackground>(),
        Col<&SceneData::mMusicFile>(),
    };
    return columns;
}

SceneDataManager::SceneDataManager(bool loadFromDB, bool encrypted) : TableDataManager(loadFromDB, encrypted, "scene")
{
}

SceneData* SceneDataManager::GetSceneData(int mapId, int missionId) const
{
    // The scan runs in file order and stops at the first match, so a later row with the same pair
    // is never returned.
    return m_Store.FindFirst([&](const SceneData& row) { return row.mMapId == mapId && row.mMissionId == missionId; });
}
