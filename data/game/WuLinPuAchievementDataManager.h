/*
 * Declares the achievement row, whose text lives in fixed char arrays, and a manager that keeps
 * the rows keyed by mAchiId. GetWuLinPuAchievementDataById hands back what the store's Find gives
 * for an id.
 */
#ifndef DATA_GAME_WULINPUACHIEVEMENTDATAMANAGER_H
#define DATA_GAME_WULINPUACHIEVEMENTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One achievement of the roster and the energy it grants.
class WuLinPuAchievementData : public TableRow<WuLinPuAchievementData>
{
public:
    int mAchiId = 0;
    char mAchiName[64] = {};
    char mAchiDes[128] = {};
    int mAchiLvRequired = 0;
    char mBigImg[128] = {};
    char mSmallImg[128] = {};
    int mXiyoudu = 0;
    int mEnergyIncreaseValue = 0;
    char mEnergyIncreaseDes[128] = {};

    // Columns gives the loader the field order used to parse each row; its definition lists one
    // skipped column before mAchiId.
    static const TableColumns<WuLinPuAchievementData>& Columns();
};

// The roster achievements ("resource/data/wulinpuachievement.txt", database
// table "wulinpuachievement"), keyed by mAchiId.
class WuLinPuAchievementDataManager : public TableDataManager<WuLinPuAchievementDataManager, MapStore<&WuLinPuAchievementData::mAchiId>>
{
public:
    // The two flags go to the base together with the name "wulinpuachievement", which the base
    // uses as its database table name.
    WuLinPuAchievementDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "wulinpuachievement")
    {
    }

    WuLinPuAchievementData* GetWuLinPuAchievementDataById(int id) { return m_Store.Find(id); }
};

#endif
