#ifndef DATA_GAME_ITEMDATAMANAGER_H
#define DATA_GAME_ITEMDATAMANAGER_H

#include <map>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One item kind. Column 23 is kept as read in mItemGetListStr and as the
// pairs it lists ("a,b|c,d") in mItemGetList.
class ItemData : public TableRow<ItemData>
{
public:
    int mItemId = 0;
    char mItemName[128] = {};
    char mItemImage[128] = {};
    char mItemIcon[128] = {};
    char mItemDesc[1024] = {};
    unsigned char mIsCanTrade = 0;
    int mSaleId = 0;
    int itemPrice = 0;
    unsigned char mIsCanSale = 0;
    int mSaleCoinType = 0;
    int mSalePrice = 0;
    unsigned char mIsSortShow = 0;
    int mSortIndex = 0;
    int mXiyou = 0;
    unsigned char mIsCanUse = 0;
    int mGradeDown = 0;
    int mGradeUp = 0;
    int mCostItemId = 0;
    int mCostItemNum = 0;
    int mRecurePhysicalpower = 0;
    int mRecureEnergypower = 0;
    char mItemGetListStr[128] = {};
    int mDropItemId = 0;
    int mUseItemEffect = 0;
    int mBuyNeedYuanbao = 0;
    unsigned char mIsGift = 0;
    int mGiftExp = 0;

    std::map<int, int> mItemGetList;

    // Adds the pairs of a "first,second|first,second" text to out: parts are cut
    // at "|" and pieces at ","; empty parts and pieces are skipped, a piece reads
    // as a decimal number (0 without leading digits), a part of other than two
    // pieces is skipped, and the first pair of a key stays.
    static void ParseItemGetList(const char* text, std::map<int, int>& out);

    static const TableColumns<ItemData>& Columns();
};

// The items ("resource/data/item.txt", database table "item"), keyed by
// mItemId.
class ItemDataManager : public TableDataManager<ItemDataManager, MapStore<&ItemData::mItemId>>
{
public:
    ItemDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "item")
    {
    }

    ItemData* GetItemById(int id) { return m_Store.Find(id); }
};

#endif
