/*
 * Declares a scene's star chest row and the table manager that loads it under the name
 * "scene_reward" and finds rows by scene id. Each row holds the scene's id, name and star cap,
 * followed by three chest blocks.
 */
#ifndef DATA_GAME_SCENEREWARDTEMPLATEDATAMANAGER_H
#define DATA_GAME_SCENEREWARDTEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The three star chests of one scene: the stars each needs and up to four
// rewards each.
class SceneRewardTemplateData : public TableRow<SceneRewardTemplateData>
{
public:
    // Every number starts at -1 and every text starts empty until a row is read into them.
    int mSceneId = -1;
    char mSceneName[128] = {};
    int mSceneMaxStar = -1;
    // Each chest block has the same layout: the stars it needs, then four rewards, each an id, a
    // name in a 128-byte buffer, and a count.
    int mLevel1StarNum = -1;
    int mLevel1RewardId1 = -1;
    char mLevel1RewardName1[128] = {};
    int mLevel1RewardNum1 = -1;
    int mLevel1RewardId2 = -1;
    char mLevel1RewardName2[128] = {};
    int mLevel1RewardNum2 = -1;
    int mLevel1RewardId3 = -1;
    char mLevel1RewardName3[128] = {};
    int mLevel1RewardNum3 = -1;
    int mLevel1RewardId4 = -1;
    char mLevel1RewardName4[128] = {};
    int mLevel1RewardNum4 = -1;
    // Second chest, laid out like the first.
    int mLevel2StarNum = -1;
    int mLevel2RewardId1 = -1;
    char mLevel2RewardName1[128] = {};
    int mLevel2RewardNum1 = -1;
    int mLevel2RewardId2 = -1;
    char mLevel2RewardName2[128] = {};
    int mLevel2RewardNum2 = -1;
    int mLevel2RewardId3 = -1;
    char mLevel2RewardName3[128] = {};
    int mLevel2RewardNum3 = -1;
    int mLevel2RewardId4 = -1;
    char mLevel2RewardName4[128] = {};
    int mLevel2RewardNum4 = -1;
    // Third chest, laid out like the first two.
    int mLevel3StarNum = -1;
    int mLevel3RewardId1 = -1;
    char mLevel3RewardName1[128] = {};
    int mLevel3RewardNum1 = -1;
    int mLevel3RewardId2 = -1;
    char mLevel3RewardName2[128] = {};
    int mLevel3RewardNum2 = -1;
    int mLevel3RewardId3 = -1;
    char mLevel3RewardName3[128] = {};
    int mLevel3RewardNum3 = -1;
    int mLevel3RewardId4 = -1;
    char mLevel3RewardName4[128] = {};
    int mLevel3RewardNum4 = -1;

    static const TableColumns<SceneRewardTemplateData>& Columns();
};

// The scene star rewards ("resource/data/scene_reward.txt", database table
// "scene_reward"), keyed by mSceneId.
class SceneRewardTemplateDataManager : public TableDataManager<SceneRewardTemplateDataManager, MapStore<&SceneRewardTemplateData::mSceneId>>
{
public:
    SceneRewardTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "scene_reward")
    {
    }

    // Looks the row up by mSceneId, the key named in the class's base list.
    SceneRewardTemplateData* GetSceneRewardTemplateDataById(int id) { return m_Store.Find(id); }
};

#endif
