/*
 * Reads lottery preview rows, dropping two 128-byte text columns, and indexes into a group's rows
 * in file order.
 */
#include "LotteryRewardPreviewDataManager.h"

const TableColumns<LotteryRewardPreviewData>& LotteryRewardPreviewData::Columns()
{
    static const TableColumns<LotteryRewardPreviewData> columns = {
        SkipInt(),
        Col<&LotteryRewardPreviewData::groupId>(),
        SkipText(128),
        Col<&LotteryRewardPreviewData::rewardItemId>(),
        SkipText(128),
    };
    return columns;
}

LotteryRewardPreviewData* LotteryRewardPreviewDataManager::GetLotteryRewardPreviewData(int groupId, unsigned index)
{
    const std::vector<LotteryRewardPreviewData*>* rows = m_Store.Find(groupId);
    // An unknown group, or an index at or past the group's row count, gives null. Index 0 is the
    // group's first row.
    if (rows == nullptr || index >= rows->size()) {
        return nullptr;
    }
    return (*rows)[index];
}
