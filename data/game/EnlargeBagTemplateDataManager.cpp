/*
 * Maps the bag enlargement table's columns onto EnlargeBagTemplateData and derives each row's
 * store key from two of its fields.
 */
#include "EnlargeBagTemplateDataManager.h"

const TableColumns<EnlargeBagTemplateData>& EnlargeBagTemplateData::Columns()
{
    static const TableColumns<EnlargeBagTemplateData> columns = {
        SkipInt(),
        Col<&EnlargeBagTemplateData::bagType>(),
        Col<&EnlargeBagTemplateData::comment>(),
        Col<&EnlargeBagTemplateData::maxNum>(),
        Col<&EnlargeBagTemplateData::reserveNum>(),
        Col<&EnlargeBagTemplateData::cost>(),
    };
    return columns;
}

int EnlargeBagTemplateData::KeyOf(const EnlargeBagTemplateData& row)
{
    // By the header's rule, bag kind 2 at capacity 60 gives key 2060.
    return ComposeKey(row.bagType, 1000, row.maxNum);
}
