/*
 * Lists the money tree cost columns: the first entry names no field, then useTime and cost follow.
 */
#include "MoneyTreeUseCostDataManager.h"

const TableColumns<MoneyTreeUseCostData>& MoneyTreeUseCostData::Columns()
{
    static const TableColumns<MoneyTreeUseCostData> columns = {
        SkipInt(),
        Col<&MoneyTreeUseCostData::useTime>(),
        Col<&MoneyTreeUseCostData::cost>(),
    };
    return columns;
}
