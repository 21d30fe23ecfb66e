/*
 * Lists a strengthen cost row's columns: a dropped first column, then id and cost.
 */
#include "StrengthenCostDataManager.h"

const TableColumns<StrengthenCostData>& StrengthenCostData::Columns()
{
    static const TableColumns<StrengthenCostData> columns = {
        SkipInt(),
        Col<&StrengthenCostData::mId>(),
        Col<&StrengthenCostData::mCost>(),
    };
    return columns;
}
