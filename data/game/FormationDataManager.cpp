/*
 * Maps the formation table's columns onto FormationData and, separately, checks the local player's
 * login data for one formation. IsAllFormationdata reads the LocalPlayerDataManager singleton
 * rather than this table, so it can answer true only once that player data exists.
 */
#include "FormationDataManager.h"

#include "LocalPlayerDataManager.h"

const TableColumns<FormationData>& FormationData::Columns()
{
    static const TableColumns<FormationData> columns = {
        SkipInt(),
        Col<&FormationData::format_id>(),
        Col<&FormationData::goodsID>(),
        Col<&FormationData::name>(),
        Col<&FormationData::card_num>(),
        Col<&FormationData::format_image>(),
        Col<&FormationData::one_row_num>(),
        Col<&FormationData::two_row_num>(),
        Col<&FormationData::three_row_num>(),
        Col<&FormationData::four_row_num>(),
        Col<&FormationData::five_row_num>(),
        Col<&FormationData::template_id>(),
        Col<&FormationData::isShow>(),
        Col<&FormationData::sceneName>(),
        Col<&FormationData::guanxiaName>(),
    };
    return columns;
}

bool FormationDataManager::IsAllFormationdata()
{
    LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr();
    // Missing player data counts as not owning the formation.
    if (player == nullptr) {
        return false;
    }
    // Stops at the first match, so duplicates in the list make no difference.
    for (const Formation& formation : player->m_PlayerLoginInfo.formations.allFormations) {
        if (formation.mId == 509) {
            return true;
        }
    }
    return false;
}
