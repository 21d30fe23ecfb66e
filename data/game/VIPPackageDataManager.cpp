/*
 * Maps the VIP package table's columns onto VIPPackageData fields, dropping the first integer
 * column and filling the rest in table order.
 */
#include "VIPPackageDataManager.h"

const TableColumns<VIPPackageData>& VIPPackageData::Columns()
{
    static const TableColumns<VIPPackageData> columns = {
        SkipInt(),
        Col<&VIPPackageData::mVIPPackageId>(),
        Col<&VIPPackageData::mVIPPackageName>(),
        Col<&VIPPackageData::mPackageDescription>(),
        Col<&VIPPackageData::mVIPLimit>(),
        Col<&VIPPackageData::mItemsStr>(),
    };
    return columns;
}
