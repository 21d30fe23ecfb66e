#include "RewardBagSignDataManager.h"

const TableColumns<RewardBagSignData>& RewardBagSignData::Columns()
{
    static const TableColumns<RewardBagSignData> columns = {
        SkipInt(),
        Col<&RewardBagSignData::rewardBagSignId>(),
        Col<&RewardBagSignData::needSignDay>(),
        Col<&RewardBagSignData::rewardId1>(),
        BoundedStringCol<&RewardBagSignData::rewardName1, 50>(),
        Col<&RewardBagSignData::rewardCount1>(),
        Col<&RewardBagSignData::rewardId2>(),
        BoundedStringCol<&RewardBagSignData::rewardName2, 50>(),
        Col<&RewardBagSignData::rewardCount2>(),
        Col<&RewardBagSignData::rewardId3>(),
        BoundedStringCol<&RewardBagSignData::rewardName3, 50>(),
        Col<&RewardBagSignData::rewardCount3>(),
        Col<&RewardBagSignData::rewardId4>(),
        BoundedStringCol<&RewardBagSignData::rewardName4, 50>(),
        Col<&RewardBagSignData::rewardCount4>(),
        Col<&RewardBagSignData::rewardId5>(),
        BoundedStringCol<&RewardBagSignData::rewardName5, 50>(),
        Col<&RewardBagSignData::rewardCount5>(),
        Col<&RewardBagSignData::rewardId6>(),
        BoundedStringCol<&RewardBagSignData::rewardName6, 50>(),
        Col<&RewardBagSignData::rewardCount6>(),
    };
    return columns;
}
