#ifndef DATA_GAME_BATTLETEMPLATEDATAMANAGER_H
#define DATA_GAME_BATTLETEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One battle template row. Several rows may share mId.
class BattleTemplateData : public TableRow<BattleTemplateData>
{
public:
    unsigned char mFlag = 0;
    int mId = 0;
    int mValue1 = 0;
    int mValue2 = 0;
    float mFactor1 = 0.0f;
    float mFactor2 = 0.0f;
    float mFactor3 = 1.0f;

    static const TableColumns<BattleTemplateData>& Columns();
};

// The battle templates ("resource/data/battletemplate.txt", database table
// "battletemplate"): every row kept in a multimap by mId, file order within an
// id. Nothing looks them up.
class BattleTemplateDataManager : public TableDataManager<BattleTemplateDataManager, MultiMapStore<&BattleTemplateData::mId>>
{
public:
    BattleTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "battletemplate")
    {
    }
};

#endif
