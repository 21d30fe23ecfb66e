#ifndef DATA_GAME_RARITYDATAMANAGER_H
#define DATA_GAME_RARITYDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// Factors of one computation, one per rarity grade (columns Jia, Yi, Bing,
// Ding, S).
class RarityData : public TableRow<RarityData>
{
public:
    int mId = -1;
    char mName[128] = {};
    float mJiaRate = 0.0f;
    float mYiRate = 0.0f;
    float mBingRate = 0.0f;
    float mDingRate = 0.0f;
    float mSRate = 0.0f;

    // The factor of a card of that grade: 1 Ding, 2 Bing, 3 Yi, 4 Jia, 5 S;
    // 0 for any other grade.
    float GetRateByXiyoudu(int xiyoudu) const;

    static const TableColumns<RarityData>& Columns();
};

// The rarity factor rows ("resource/data/rarity.txt", database table "rarity"),
// keyed by mId.
class RarityDataManager : public TableDataManager<RarityDataManager, MapStore<&RarityData::mId>>
{
public:
    RarityDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "rarity")
    {
    }

    RarityData* GetRarityDataById(int id) { return m_Store.Find(id); }
};

#endif
