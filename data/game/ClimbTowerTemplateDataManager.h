#ifndef DATA_GAME_CLIMBTOWERTEMPLATEDATAMANAGER_H
#define DATA_GAME_CLIMBTOWERTEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One battle of the tower climb: enemy, crossing condition and rewards.
class ClimbTowerTemplateData : public TableRow<ClimbTowerTemplateData>
{
public:
    int mBattlePlaceId = 0;
    char mBattlePlaceName[128] = {};
    char mBattlePlaceDis[128] = {};
    int mFloorId = 0;
    unsigned char mIsBoss = 0;
    int mPreBattleId = 0;
    int mAfterBattleId = 0;
    int mEnemyId = 0;
    int mCrossType = 0;
    int mCrossArgu = 0;
    char mCrossDis[128] = {};
    int mCrossRewardMoney = 0;
    int mCrossRewardHun = 0;
    int mCrossRewardExp = 0;
    int mCrossRewardID1 = 0;
    char mCrossRewardID1Dis[128] = {};
    int mCrossRewardID1Num = 0;
    int mCrossRewardID1Rate = 0;
    int mCrossRewardID2 = 0;
    char mCrossRewardID2Dis[128] = {};
    int mCrossRewardID2Num = 0;
    int mCrossRewardID2Rate = 0;
    int mCrossRewardID3 = 0;
    char mCrossRewardID3Dis[128] = {};
    int mCrossRewardID3Num = 0;
    int mCrossRewardID3Rate = 0;
    int mCrossRewardID4 = 0;
    char mCrossRewardID4Dis[128] = {};
    int mCrossRewardID4Num = 0;
    int mCrossRewardID4Rate = 0;

    static const TableColumns<ClimbTowerTemplateData>& Columns();
};

// The tower battles ("resource/data/fubenshilian.txt", database table
// "fubenshilian"), keyed by mFloorId (column 5); of several battles on one
// floor the first stays.
class ClimbTowerTemplateDataManager : public TableDataManager<ClimbTowerTemplateDataManager, MapStore<&ClimbTowerTemplateData::mFloorId>>
{
public:
    ClimbTowerTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "fubenshilian")
    {
    }

    ClimbTowerTemplateData* GetClimbTowerTemplateDataById(int id) { return m_Store.Find(id); }
    // The first row, in ascending floor, whose battle id is id, or null.
    ClimbTowerTemplateData* GetClimbTowerTemplateDataByFloorId(int id);
    ClimbTowerTemplateData* GetClimbTowerTemplateData() { return nullptr; }
    static ClimbTowerTemplateDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
