#ifndef DATA_GAME_WULINPUDATAMANAGER_H
#define DATA_GAME_WULINPUDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One hero of the roster: its card, experience curve and attribute kind.
class WuLinPuData : public TableRow<WuLinPuData>
{
public:
    int mHeroId = 0;
    char mHeroName[32] = {};
    char mHeroDes[128] = {};
    int mCardId = 0;
    int mXiyoudu = 0;
    int mTabIndex = 0;
    int mSortIndex = 0;
    char mCardBigImage[128] = {};
    char mCardHeadImage[128] = {};
    int mExpType = 0;
    int mAttType = 0;

    static const TableColumns<WuLinPuData>& Columns();
};

// The roster heroes ("resource/data/wulinpu.txt", database table "wulinpu"),
// keyed by mHeroId.
class WuLinPuDataManager : public TableDataManager<WuLinPuDataManager, MapStore<&WuLinPuData::mHeroId>>
{
public:
    WuLinPuDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "wulinpu")
    {
    }

    WuLinPuData* GetWuLinPuDataById(int id) { return m_Store.Find(id); }
};

#endif
