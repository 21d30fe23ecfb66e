/*
 * Lists the growth plan columns in file order: the first entry names no field, and the next three
 * fill the row's ints.
 */
#include "GrowthFundDataManager.h"

const TableColumns<GrowthFundData>& GrowthFundData::Columns()
{
    static const TableColumns<GrowthFundData> columns = {
        SkipInt(),
        Col<&GrowthFundData::growplanId>(),
        Col<&GrowthFundData::growplanNeedLevel>(),
        Col<&GrowthFundData::growplanRewardYuan>(),
    };
    return columns;
}
