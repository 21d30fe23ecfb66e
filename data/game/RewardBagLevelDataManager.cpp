#include "RewardBagLevelDataManager.h"

const TableColumns<RewardBagLevelData>& RewardBagLevelData::Columns()
{
    static const TableColumns<RewardBagLevelData> columns = {
        SkipInt(),
        Col<&RewardBagLevelData::rewardBagLevelId>(),
        Col<&RewardBagLevelData::needLevel>(),
        Col<&RewardBagLevelData::rewardId1>(),
        BoundedStringCol<&RewardBagLevelData::rewardName1, 50>(),
        Col<&RewardBagLevelData::rewardCount1>(),
        Col<&RewardBagLevelData::rewardId2>(),
        BoundedStringCol<&RewardBagLevelData::rewardName2, 50>(),
        Col<&RewardBagLevelData::rewardCount2>(),
        Col<&RewardBagLevelData::rewardId3>(),
        BoundedStringCol<&RewardBagLevelData::rewardName3, 50>(),
        Col<&RewardBagLevelData::rewardCount3>(),
        Col<&RewardBagLevelData::rewardId4>(),
        BoundedStringCol<&RewardBagLevelData::rewardName4, 50>(),
        Col<&RewardBagLevelData::rewardCount4>(),
        Col<&RewardBagLevelData::rewardId5>(),
        BoundedStringCol<&RewardBagLevelData::rewardName5, 50>(),
        Col<&RewardBagLevelData::rewardCount5>(),
        Col<&RewardBagLevelData::rewardId6>(),
        BoundedStringCol<&RewardBagLevelData::rewardName6, 50>(),
        Col<&RewardBagLevelData::rewardCount6>(),
    };
    return columns;
}
