#ifndef DATA_GAME_WULINPUATTRIBUTEDATAMANAGER_H
#define DATA_GAME_WULINPUATTRIBUTEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The attributes one roster attribute kind adds at one level.
class WuLinPuAttributeData : public TableRow<WuLinPuAttributeData>
{
public:
    int mAttType = 0;
    int mAttLevel = 0;
    char mAttDes[128] = {};
    int mHpAdded = 0;
    int mAttackAdded = 0;
    int mDefenseAdded = 0;
    int mWisdomAdded = 0;
    int mAgileAdded = 0;

    static const TableColumns<WuLinPuAttributeData>& Columns();
};

// The roster attributes ("resource/data/wulinpuattribute.txt", database table
// "wulinpuattribute"), rows in file order.
class WuLinPuAttributeDataManager : public TableDataManager<WuLinPuAttributeDataManager, VectorStore<WuLinPuAttributeData>>
{
public:
    WuLinPuAttributeDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "wulinpuattribute")
    {
    }

    // The first row, in file order, of that kind and level, or null.
    WuLinPuAttributeData* GetWuLinPuAttributeData(int type, int level);
};

#endif
