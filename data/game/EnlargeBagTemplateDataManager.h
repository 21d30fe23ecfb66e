#ifndef DATA_GAME_ENLARGEBAGTEMPLATEDATAMANAGER_H
#define DATA_GAME_ENLARGEBAGTEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The price of one enlargement step of a bag kind (1 attendants, 2 equipment,
// 3 equipment pieces, 4 books, 5 pets, 6 items) at one capacity.
class EnlargeBagTemplateData : public TableRow<EnlargeBagTemplateData>
{
public:
    int bagType = 0;
    char comment[128] = {};
    int maxNum = 0;
    int reserveNum = 0;
    int cost = 0;

    // bagType x 1000 + maxNum.
    static int KeyOf(const EnlargeBagTemplateData& row);

    static const TableColumns<EnlargeBagTemplateData>& Columns();
};

// The bag enlargement steps ("resource/data/global_bag.txt", database table
// "global_bag"), keyed by bagType x 1000 + maxNum; the first row of a key stays.
class EnlargeBagTemplateDataManager : public TableDataManager<EnlargeBagTemplateDataManager, ComputedKeyMapStore<EnlargeBagTemplateData, &EnlargeBagTemplateData::KeyOf>>
{
public:
    EnlargeBagTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "global_bag")
    {
    }

    // The step of key bag kind x 1000 + current capacity, or null.
    EnlargeBagTemplateData* GetEnlargeBagTemplateDataById(int key) { return m_Store.Find(key); }
};

#endif
