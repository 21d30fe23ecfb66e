#ifndef DATA_GAME_MONSTERARRAYDATAMANAGER_H
#define DATA_GAME_MONSTERARRAYDATAMANAGER_H

#include <map>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One monster array: its id, group and a 3 x 3 grid. The file lists the grid
// column by column (columns 6-8 fill grid column 0 of rows 0-2, and so on);
// mGrid is held row by row.
class MonsterArrayData : public TableRow<MonsterArrayData>
{
public:
    int mArrayId = -1;
    int mGroupId = -1;
    int mValue1 = 0;
    int mValue2 = -1;
    int mGrid[3][3] = {};  // [row][column]

    static const TableColumns<MonsterArrayData>& Columns();
};

// The two indexes of the monster arrays. The group multimap owns the rows;
// the array index refers to the same rows.
class MonsterArrayStore
{
public:
    using Row = MonsterArrayData;

    MonsterArrayStore() = default;
    ~MonsterArrayStore() { Clear(); }
    MonsterArrayStore(const MonsterArrayStore&) = delete;
    MonsterArrayStore& operator=(const MonsterArrayStore&) = delete;

    bool Insert(Row* row);
    // Rows of the group multimap.
    size_t Count() const { return m_ByGroup.size(); }
    void Clear();
    void Swap(MonsterArrayStore& other);

    const std::multimap<int, Row*>& ByGroup() const { return m_ByGroup; }
    const std::map<int, Row*>& ByArray() const { return m_ByArray; }

private:
    std::multimap<int, Row*> m_ByGroup;
    std::map<int, Row*> m_ByArray;
};

// The monster arrays ("resource/data/monsterarray.txt", database table
// "monsterarray"): a multimap by mGroupId that owns every row, and an index by
// mArrayId that keeps the first row of each array id.
class MonsterArrayDataManager : public TableDataManager<MonsterArrayDataManager, MonsterArrayStore>
{
public:
    MonsterArrayDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "monsterarray")
    {
    }
};

#endif
