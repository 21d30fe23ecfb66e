/*
 * Builds the sign-in bag's columns from the shared layout, with needSignDay as the condition.
 */
#include "RewardBagSignDataManager.h"

const TableColumns<RewardBagSignData>& RewardBagSignData::Columns()
{
    return RewardBagColumns<RewardBagSignData, &RewardBagSignData::rewardBagSignId, &RewardBagSignData::needSignDay>();
}
