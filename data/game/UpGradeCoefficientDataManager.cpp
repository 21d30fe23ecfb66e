/*
 * Declares the column layout of the level-coefficient table and finds a row by grow type and level
 * with a linear scan over the keyed store.
 */
#include "UpGradeCoefficientDataManager.h"

const TableColumns<UpGradeCoefficientData>& UpGradeCoefficientData::Columns()
{
    // The Col entries must follow the table's column order. Here the first column fills mId
    // directly, with no leading SkipInt. The list is built once, on the first call.
    static const TableColumns<UpGradeCoefficientData> columns = {
        Col<&UpGradeCoefficientData::mId>(),
        Col<&UpGradeCoefficientData::mGrowType>(),
        Col<&UpGradeCoefficientData::mLevelNum>(),
        Col<&UpGradeCoefficientData::mTypeName>(),
        Col<&UpGradeCoefficientData::mTypeInfo>(),
        Col<&UpGradeCoefficientData::mEachUpGradeAdd>(),
        Col<&UpGradeCoefficientData::mAllUpGradeAdd>(),
    };
    return columns;
}

UpGradeCoefficientData* UpGradeCoefficientDataManager::GetUpGradeCoefficientDataByGrowUpAndLevel(int growType,
                                                                                                  int level)
{
    // Every row is visited until a match is found, so a pair not in the table costs a full pass
    // and ends in null.
    for (const auto& item : m_Store.Items()) {
        if (item.second->mGrowType == growType && item.second->mLevelNum == level) {
            return item.second;
        }
    }
    return nullptr;
}
