/*
 * Maps the formationsetting record's columns onto FormationSettingData and finds rows by scanning
 * the list store in file order. Each lookup makes one pass over the rows and returns the first
 * match, or null when none matches.
 */
#include "FormationSettingDataManager.h"

const TableColumns<FormationSettingData>& FormationSettingData::Columns()
{
    // Built once on the first call and returned by reference. Entries follow the file's column
    // order; the first entry, SkipInt(), names no field.
    static const TableColumns<FormationSettingData> columns = {
        SkipInt(),
        Col<&FormationSettingData::format_id>(),
        Col<&FormationSettingData::row>(),
        Col<&FormationSettingData::cloumn>(),
        Col<&FormationSettingData::name>(),
        Col<&FormationSettingData::xPosMine>(),
        Col<&FormationSettingData::yPosMine>(),
        Col<&FormationSettingData::xScaleMine>(),
        Col<&FormationSettingData::yScaleMine>(),
        Col<&FormationSettingData::zOrderMine>(),
        Col<&FormationSettingData::xPosEnemy>(),
        Col<&FormationSettingData::yPosEnemy>(),
        Col<&FormationSettingData::xScaleEnemy>(),
        Col<&FormationSettingData::yScaleEnemy>(),
        Col<&FormationSettingData::zOrderEnemy>(),
    };
    return columns;
}

FormationSettingData* FormationSettingDataManager::GetFormationSettingDataByKeys(int formatId, int row, int cloumn)
{
    // A later row with the same format_id, row and cloumn is never returned, because the scan
    // stops at the first match.
    return m_Store.FindFirst([&](const FormationSettingData& item) {
        return item.format_id == formatId && item.row == row && item.cloumn == cloumn;
    });
}

FormationSettingData* FormationSettingDataManager::GetFormationSettingDataById(int formatId)
{
    return m_Store.FindFirst([&](const FormationSettingData& item) { return item.format_id == formatId; });
}
