#ifndef DATA_GAME_EQUIPZHULINGEXPDATAMANAGER_H
#define DATA_GAME_EQUIPZHULINGEXPDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The spirit infusion experience of one curve and level.
class EquipZhuLingExpData : public TableRow<EquipZhuLingExpData>
{
public:
    int expType = 0;
    int level = 0;
    int exp = 0;

    static const TableColumns<EquipZhuLingExpData>& Columns();
};

// The spirit infusion experience ("resource/data/equip_zhuling_exp.txt",
// database table "equipzhulingexp"), rows in file order.
class EquipZhuLingExpDataManager : public TableDataManager<EquipZhuLingExpDataManager, VectorStore<EquipZhuLingExpData>>
{
public:
    EquipZhuLingExpDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "equipzhulingexp", "equip_zhuling_exp.txt")
    {
    }

    // The first row, in file order, with both keys, or null.
    EquipZhuLingExpData* GetEquipZhuLingExpData(int expType, int level);
};

#endif
