/*
 * Gives the rarity row its column layout and maps a card grade to one of its five factors.
 */
#include "RarityDataManager.h"

const TableColumns<RarityData>& RarityData::Columns()
{
    static const TableColumns<RarityData> columns = {
        SkipInt(),
        Col<&RarityData::mId>(),
        Col<&RarityData::mName>(),
        Col<&RarityData::mJiaRate>(),
        Col<&RarityData::mYiRate>(),
        Col<&RarityData::mBingRate>(),
        Col<&RarityData::mDingRate>(),
        Col<&RarityData::mSRate>(),
    };
    return columns;
}

float RarityData::GetRateByXiyoudu(int xiyoudu) const
{
    // Grades run against column order: grade 1 takes Ding, the fourth factor read, and grade 4
    // takes Jia, the first.
    switch (xiyoudu) {
    case 1:
        return mDingRate;
    case 2:
        return mBingRate;
    case 3:
        return mYiRate;
    case 4:
        return mJiaRate;
    case 5:
        return mSRate;
    default:
        return 0.0f;
    }
}
