#ifndef DATA_GAME_WULINPUEXPDATAMANAGER_H
#define DATA_GAME_WULINPUEXPDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The experience one level of a roster curve needs.
class WuLinPuExpData : public TableRow<WuLinPuExpData>
{
public:
    int mExpType = 0;
    char mExpDes[128] = {};
    int mLevel = 0;
    int mExpNeed = 0;
    int mPlayerLvNeed = 0;
    int mLuckPara = 0;

    static const TableColumns<WuLinPuExpData>& Columns();
};

// The roster experience curves ("resource/data/wulinpuexp.txt", database table
// "wulinpuexp"), rows in file order.
class WuLinPuExpDataManager : public TableDataManager<WuLinPuExpDataManager, VectorStore<WuLinPuExpData>>
{
public:
    WuLinPuExpDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "wulinpuexp")
    {
    }

    // The first row, in file order, of that curve and level, or null.
    WuLinPuExpData* GetWuLinPuExpData(int expType, int level);
};

#endif
