/*
 * Describes how each row of the tower battle table is read into a ClimbTowerTemplateData, and
 * offers a lookup by battle id on top of the floor-keyed store. Columns gives the loader the
 * fields in file order, and GetClimbTowerTemplateDataByFloorId walks the rows that have been
 * loaded.
 */
#include "ClimbTowerTemplateDataManager.h"

const TableColumns<ClimbTowerTemplateData>& ClimbTowerTemplateData::Columns()
{
    // Built once, on the first call. The entries must follow the file's column order exactly,
    // because each entry consumes the next column. SkipInt reads past the leading number column
    // without storing it.
    static const TableColumns<ClimbTowerTemplateData> columns = {
        SkipInt(),
        Col<&ClimbTowerTemplateData::mBattlePlaceId>(),
        Col<&ClimbTowerTemplateData::mBattlePlaceName>(),
        Col<&ClimbTowerTemplateData::mBattlePlaceDis>(),
        Col<&ClimbTowerTemplateData::mFloorId>(),
        Col<&ClimbTowerTemplateData::mIsBoss>(),
        Col<&ClimbTowerTemplateData::mPreBattleId>(),
        Col<&ClimbTowerTemplateData::mAfterBattleId>(),
        Col<&ClimbTowerTemplateData::mEnemyId>(),
        Col<&ClimbTowerTemplateData::mCrossType>(),
        Col<&ClimbTowerTemplateData::mCrossArgu>(),
        Col<&ClimbTowerTemplateData::mCrossDis>(),
        Col<&ClimbTowerTemplateData::mCrossRewardMoney>(),
        Col<&ClimbTowerTemplateData::mCrossRewardHun>(),
        Col<&ClimbTowerTemplateData::mCrossRewardExp>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID1>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID1Dis>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID1Num>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID1Rate>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID2>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID2Dis>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID2Num>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID2Rate>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID3>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID3Dis>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID3Num>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID3Rate>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID4>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID4Dis>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID4Num>(),
        Col<&ClimbTowerTemplateData::mCrossRewardID4Rate>(),
    };
    return columns;
}

ClimbTowerTemplateData* ClimbTowerTemplateDataManager::GetClimbTowerTemplateDataByFloorId(int id)
{
    // Scans every stored row, so each call costs the size of the table. The store's own key is
    // mFloorId, which is why a match on mBattlePlaceId cannot go through Find.
    for (const auto& item : m_Store.Items()) {
        if (item.second->mBattlePlaceId == id) {
            return item.second;
        }
    }
    // Also the result for an empty store.
    return nullptr;
}
