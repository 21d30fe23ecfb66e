#ifndef DATA_GAME_MONEYTREEGETMONEYDATAMANAGER_H
#define DATA_GAME_MONEYTREEGETMONEYDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The silver one use of the money tree yields at a player level.
class MoneyTreeGetMoneyData : public TableRow<MoneyTreeGetMoneyData>
{
public:
    int level = 0;
    int money = 0;

    static const TableColumns<MoneyTreeGetMoneyData>& Columns();
};

// The money tree yields ("resource/data/money_tree_get_yinliang.txt", database
// table "moneytreegetmoney"), keyed by level (exact match).
class MoneyTreeGetMoneyDataManager : public TableDataManager<MoneyTreeGetMoneyDataManager, MapStore<&MoneyTreeGetMoneyData::level>>
{
public:
    MoneyTreeGetMoneyDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "moneytreegetmoney", "money_tree_get_yinliang.txt")
    {
    }

    MoneyTreeGetMoneyData* GetMoneyByLevel(int level) { return m_Store.Find(level); }
};

#endif
