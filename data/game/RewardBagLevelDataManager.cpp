/*
 * Builds the level bag's columns from the shared reward bag layout, with needLevel as the
 * condition.
 */
#include "RewardBagLevelDataManager.h"

const TableColumns<RewardBagLevelData>& RewardBagLevelData::Columns()
{
    return RewardBagColumns<RewardBagLevelData, &RewardBagLevelData::rewardBagLevelId, &RewardBagLevelData::needLevel>();
}
