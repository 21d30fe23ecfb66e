/*
 * Formats an equipment's 64-bit ids and creation time as decimal text for the scripts. It also
 * gives the scripts index access to a shop offer's trade counts and bundled items, logging and
 * falling back to 0 or an empty Item when the index is out of range.
 */
#include "PlayerRecords.h"

#include <cstdio>

#include "LoggerSystem.h"

namespace {

std::string Int64Text(int64_t value)
{
    char text[32];
    // 32 bytes hold any signed 64-bit value in decimal, at most 20 characters plus the terminator.
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
    return text;
}

} // namespace

std::string Equip::GetInstanceIdString() const
{
    return Int64Text(instanceId);
}

std::string Equip::GetOwnerString() const
{
    return Int64Text(owner);
}

std::string Equip::GetCreateTimeString() const
{
    return Int64Text(createTime);
}

int ShopSaleGoods::getSupplyTradeCountAtIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= mSupply_trade_count.size()) {
        LoggerSystem::LogError("getSupplyTradeCountAtIndex: index %d outside %u counts\n", index,
                               static_cast<unsigned>(mSupply_trade_count.size()));
        return 0;
    }
    return mSupply_trade_count[static_cast<size_t>(index)];
}

Item* ShopSaleGoods::getGroupItemMapAtIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= mGroup_item_map.size()) {
        LoggerSystem::LogError("getGroupItemMapAtIndex: index %d outside %u items\n", index,
                               static_cast<unsigned>(mGroup_item_map.size()));
        return new Item();
    }
    return new Item(mGroup_item_map[static_cast<size_t>(index)]);
}
