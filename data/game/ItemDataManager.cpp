/*
 * Describes the item table's columns and turns the item-get text column into pairs as each row is
 * read. The custom column reads the raw text into mItemGetListStr, then ParseItemGetList fills
 * mItemGetList from it, cutting parts at "|" and numbers at ",".
 */
#include "ItemDataManager.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Reads a decimal piece with strtol and clamps any long outside int's range, so "99999999999"
// gives INT_MAX where long is 64-bit. Text without leading digits gives 0.
int ReadPiece(const std::string& piece)
{
    errno = 0;
    long value = std::strtol(piece.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

bool ReadItemGetList(ItemData& row, cobra_win::Parser& parser, const Column<ItemData>&)
{
    // The text is read into the fixed 128-byte field first; if that read fails, no pairs are
    // parsed and the column reports false.
    if (!parser.parser_string_value(row.mItemGetListStr, sizeof(row.mItemGetListStr))) {
        return false;
    }
    ItemData::ParseItemGetList(row.mItemGetListStr, row.mItemGetList);
    return true;
}

Column<ItemData> ItemGetListCol()
{
    // Same shape as the other column builders: the reader, the required flag, and the field's byte
    // size.
    return {&ReadItemGetList, kRequired, sizeof(ItemData::mItemGetListStr)};
}

} // namespace

const TableColumns<ItemData>& ItemData::Columns()
{
    static const TableColumns<ItemData> columns = {
        SkipInt(),
        Col<&ItemData::mItemId>(),
        Col<&ItemData::mItemName>(),
        Col<&ItemData::mItemImage>(),
        Col<&ItemData::mItemIcon>(),
        Col<&ItemData::mItemDesc>(),
        Col<&ItemData::mIsCanTrade>(),
        Col<&ItemData::mSaleId>(),
        Col<&ItemData::itemPrice>(),
        Col<&ItemData::mIsCanSale>(),
        Col<&ItemData::mSaleCoinType>(),
        Col<&ItemData::mSalePrice>(),
        Col<&ItemData::mIsSortShow>(),
        Col<&ItemData::mSortIndex>(),
        Col<&ItemData::mXiyou>(),
        Col<&ItemData::mIsCanUse>(),
        Col<&ItemData::mGradeDown>(),
        Col<&ItemData::mGradeUp>(),
        Col<&ItemData::mCostItemId>(),
        Col<&ItemData::mCostItemNum>(),
        Col<&ItemData::mRecurePhysicalpower>(),
        Col<&ItemData::mRecureEnergypower>(),
        ItemGetListCol(),
        Col<&ItemData::mDropItemId>(),
        Col<&ItemData::mUseItemEffect>(),
        Col<&ItemData::mBuyNeedYuanbao>(),
        Col<&ItemData::mIsGift>(),
        Col<&ItemData::mGiftExp>(),
    };
    return columns;
}

void ItemData::ParseItemGetList(const char* text, std::map<int, int>& out)
{
    const char* p = text;
    while (*p != 0) {
        const char* bar = std::strchr(p, '|');
        std::string part(p, bar != nullptr ? static_cast<size_t>(bar - p) : std::strlen(p));
        p = bar != nullptr ? bar + 1 : p + part.size();
        if (part.empty()) {
            continue;
        }
        int values[2] = {0, 0};
        int pieces = 0;
        size_t from = 0;
        // Example "5,3|7,,2|8": "5,3" adds (5,3); "7,,2" skips the empty piece and adds (7,2); "8"
        // has only one piece and adds nothing. A third non-empty piece makes pieces 3, so that
        // part is dropped.
        while (from <= part.size()) {
            size_t comma = part.find(',', from);
            size_t to = comma == std::string::npos ? part.size() : comma;
            if (to > from) {
                if (pieces < 2) {
                    values[pieces] = ReadPiece(part.substr(from, to - from));
                }
                ++pieces;
            }
            if (comma == std::string::npos) {
                break;
            }
            from = comma + 1;
        }
        if (pieces == 2) {
            out.emplace(values[0], values[1]);
        }
    }
}
