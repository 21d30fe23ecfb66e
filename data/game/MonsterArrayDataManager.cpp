/*
 * Gives the monster array row its column layout and keeps loaded rows in two indexes. Insert files
 * each row under its group, which owns it, and under its array id; Clear frees rows through the
 * group index alone; Swap exchanges both indexes together.
 */
#include "MonsterArrayDataManager.h"

const TableColumns<MonsterArrayData>& MonsterArrayData::Columns()
{
    // The ninth entry, GridCol<&mGrid, 0, 1>, fills mGrid[0][1].
    static const TableColumns<MonsterArrayData> columns = {
        SkipInt(),
        Col<&MonsterArrayData::mArrayId>(),
        Col<&MonsterArrayData::mGroupId>(),
        Col<&MonsterArrayData::mValue1>(),
        Col<&MonsterArrayData::mValue2>(),
        GridCol<&MonsterArrayData::mGrid, 0, 0>(),
        GridCol<&MonsterArrayData::mGrid, 1, 0>(),
        GridCol<&MonsterArrayData::mGrid, 2, 0>(),
        GridCol<&MonsterArrayData::mGrid, 0, 1>(),
        GridCol<&MonsterArrayData::mGrid, 1, 1>(),
        GridCol<&MonsterArrayData::mGrid, 2, 1>(),
        GridCol<&MonsterArrayData::mGrid, 0, 2>(),
        GridCol<&MonsterArrayData::mGrid, 1, 2>(),
        GridCol<&MonsterArrayData::mGrid, 2, 2>(),
    };
    return columns;
}

bool MonsterArrayStore::Insert(Row* row)
{
    m_ByGroup.emplace(row->mGroupId, row);
    m_ByArray.emplace(row->mArrayId, row);  // the first row of an array id stays
    return true;
}

void MonsterArrayStore::Clear()
{
    for (auto& item : m_ByGroup) {
        // Deleting only here frees each row once, since the array index points to the same rows.
        delete item.second;
    }
    m_ByGroup.clear();
    m_ByArray.clear();
}

void MonsterArrayStore::Swap(MonsterArrayStore& other)
{
    m_ByGroup.swap(other.m_ByGroup);
    m_ByArray.swap(other.m_ByArray);
}
