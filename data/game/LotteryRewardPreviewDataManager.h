#ifndef DATA_GAME_LOTTERYREWARDPREVIEWDATAMANAGER_H
#define DATA_GAME_LOTTERYREWARDPREVIEWDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One reward item shown in the preview of a lottery reward group.
class LotteryRewardPreviewData : public TableRow<LotteryRewardPreviewData>
{
public:
    int groupId = 0;
    int rewardItemId = 0;

    static const TableColumns<LotteryRewardPreviewData>& Columns();
};

// The lottery previews ("resource/data/lottery_reward_preview.txt", database
// table "lotteryrewardpreview"): each group's rows in file order. The reported
// size counts one row per group.
class LotteryRewardPreviewDataManager : public TableDataManager<LotteryRewardPreviewDataManager, GroupStore<&LotteryRewardPreviewData::groupId>>
{
public:
    LotteryRewardPreviewDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "lotteryrewardpreview", "lottery_reward_preview.txt")
    {
    }

    // The row at index (from 0) of group groupId, or null.
    LotteryRewardPreviewData* GetLotteryRewardPreviewData(int groupId, unsigned index);
};

#endif
