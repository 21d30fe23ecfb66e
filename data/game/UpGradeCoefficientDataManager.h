#ifndef DATA_GAME_UPGRADECOEFFICIENTDATAMANAGER_H
#define DATA_GAME_UPGRADECOEFFICIENTDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One level of a growth curve: the coefficient added at the level and the one
// accumulated up to it. Column 1 is the row id (no ignored column).
class UpGradeCoefficientData : public TableRow<UpGradeCoefficientData>
{
public:
    int mId = -1;
    int mGrowType = -1;
    int mLevelNum = 0;
    char mTypeName[128] = {};
    char mTypeInfo[128] = {};
    float mEachUpGradeAdd = 0.0f;
    float mAllUpGradeAdd = 0.0f;

    static const TableColumns<UpGradeCoefficientData>& Columns();
};

// The level coefficients ("resource/data/upgradecoefficient.txt", database
// table "upgradecoefficient"), keyed by mId.
class UpGradeCoefficientDataManager : public TableDataManager<UpGradeCoefficientDataManager, MapStore<&UpGradeCoefficientData::mId>>
{
public:
    UpGradeCoefficientDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "upgradecoefficient")
    {
    }

    // The first row, in ascending mId, of that grow type and level, or null.
    UpGradeCoefficientData* GetUpGradeCoefficientDataByGrowUpAndLevel(int growType, int level);
    UpGradeCoefficientData* GetUpGradeCoefficientData() { return nullptr; }
};

#endif
