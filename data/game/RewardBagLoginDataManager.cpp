#include "RewardBagLoginDataManager.h"

const TableColumns<RewardBagLoginData>& RewardBagLoginData::Columns()
{
    static const TableColumns<RewardBagLoginData> columns = {
        SkipInt(),
        Col<&RewardBagLoginData::rewardBagLoginId>(),
        Col<&RewardBagLoginData::needDay>(),
        Col<&RewardBagLoginData::rewardId1>(),
        BoundedStringCol<&RewardBagLoginData::rewardName1, 50>(),
        Col<&RewardBagLoginData::rewardCount1>(),
        Col<&RewardBagLoginData::rewardId2>(),
        BoundedStringCol<&RewardBagLoginData::rewardName2, 50>(),
        Col<&RewardBagLoginData::rewardCount2>(),
        Col<&RewardBagLoginData::rewardId3>(),
        BoundedStringCol<&RewardBagLoginData::rewardName3, 50>(),
        Col<&RewardBagLoginData::rewardCount3>(),
        Col<&RewardBagLoginData::rewardId4>(),
        BoundedStringCol<&RewardBagLoginData::rewardName4, 50>(),
        Col<&RewardBagLoginData::rewardCount4>(),
        Col<&RewardBagLoginData::rewardId5>(),
        BoundedStringCol<&RewardBagLoginData::rewardName5, 50>(),
        Col<&RewardBagLoginData::rewardCount5>(),
        Col<&RewardBagLoginData::rewardId6>(),
        BoundedStringCol<&RewardBagLoginData::rewardName6, 50>(),
        Col<&RewardBagLoginData::rewardCount6>(),
    };
    return columns;
}
