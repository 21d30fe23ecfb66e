#ifndef DATA_SCENE_SCENEDATAMANAGER_H
#define DATA_SCENE_SCENEDATAMANAGER_H

#include "TableColumns.h"

// The world scene of a stage (map id, mission id): its folder, path data,
// battle background, music and grid origin.
class SceneData : public TableRow<SceneData>
{
public:
    int mMapId = -1;
    int mMissionId = -1;
    int mGridOriginA = 0;
    int mGridOriginB = 0;
    char mMissionPath[128] = {};
    char mSceneFolder[128] = {};  // the file gives the folder before the mission path
    char mBattleBackground[128] = {};
    char mMusicFile[128] = {};

    static const TableColumns<SceneData>& Columns();
};

// The scenes ("resource/data/scene.txt", database table "scene"), in file
// order.
class SceneDataManager : public TableDataManager<SceneDataManager, ListStore<SceneData>>
{
public:
    SceneDataManager(bool loadFromDB, bool encrypted);

    // The first row in file order with these two ids, or null.
    SceneData* GetSceneData(int mapId, int missionId) const;
};

#endif
