/*
 * Lists the money tree yield columns: the first entry names no field, then level and money follow.
 */
#include "MoneyTreeGetMoneyDataManager.h"

const TableColumns<MoneyTreeGetMoneyData>& MoneyTreeGetMoneyData::Columns()
{
    static const TableColumns<MoneyTreeGetMoneyData> columns = {
        SkipInt(),
        Col<&MoneyTreeGetMoneyData::level>(),
        Col<&MoneyTreeGetMoneyData::money>(),
    };
    return columns;
}
