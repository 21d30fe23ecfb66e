/*
 * Builds the login bag's columns from the shared reward bag layout, with needDay as the condition.
 */
#include "RewardBagLoginDataManager.h"

const TableColumns<RewardBagLoginData>& RewardBagLoginData::Columns()
{
    return RewardBagColumns<RewardBagLoginData, &RewardBagLoginData::rewardBagLoginId, &RewardBagLoginData::needDay>();
}
