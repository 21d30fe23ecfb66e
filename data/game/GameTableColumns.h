#ifndef DATA_GAME_GAMETABLECOLUMNS_H
#define DATA_GAME_GAMETABLECOLUMNS_H

// Column readers and row containers that the game content tables need beyond
// the common ones: texts kept as std::string but read through a smaller
// buffer, cells of a fixed grid, and multimaps.

#include <map>
#include <string>
#include <type_traits>

#include "TableColumns.h"

namespace game_columns {

template <auto M, unsigned BufferSize>
bool ReadBoundedString(typename table_detail::MemberOf<decltype(M)>::Row& row, cobra_win::Parser& parser,
                       const Column<typename table_detail::MemberOf<decltype(M)>::Row>&)
{
    static_assert(std::is_same<typename table_detail::MemberOf<decltype(M)>::Type, std::string>::value,
                  "a bounded string column needs a std::string field");
    char buffer[BufferSize];
    if (!parser.parser_string_value(buffer, BufferSize)) {
        return false;
    }
    row.*M = buffer;
    return true;
}

template <auto M, int R, int C>
bool ReadGridCell(typename table_detail::MemberOf<decltype(M)>::Row& row, cobra_win::Parser& parser,
                  const Column<typename table_detail::MemberOf<decltype(M)>::Row>&)
{
    return parser.parser_int_value(&(row.*M)[R][C]);
}

} // namespace game_columns

// A std::string column read through a buffer of BufferSize bytes: the text
// keeps at most BufferSize - 1 characters.
template <auto M, unsigned BufferSize>
Column<typename table_detail::MemberOf<decltype(M)>::Row> BoundedStringCol(unsigned flags = kRequired)
{
    return {&game_columns::ReadBoundedString<M, BufferSize>, flags, BufferSize};
}

// One int cell [R][C] of a two-dimensional int array field.
template <auto M, int R, int C>
Column<typename table_detail::MemberOf<decltype(M)>::Row> GridCol(unsigned flags = kRequired)
{
    return {&game_columns::ReadGridCell<M, R, C>, flags, 0};
}

// Ordered multimap from an int field to the row: every row stays, rows of
// one key in file order. Count() is the number of rows.
template <auto KeyMember>
class MultiMapStore
{
public:
    using Row = typename table_detail::MemberOf<decltype(KeyMember)>::Row;
    using Container = std::multimap<int, Row*>;

    MultiMapStore() = default;
    ~MultiMapStore() { Clear(); }
    MultiMapStore(const MultiMapStore&) = delete;
    MultiMapStore& operator=(const MultiMapStore&) = delete;

    bool Insert(Row* row)
    {
        m_Items.emplace(row->*KeyMember, row);  // equal keys go after the ones present
        return true;
    }
    size_t Count() const { return m_Items.size(); }
    size_t CountOf(int key) const { return m_Items.count(key); }
    void Clear()
    {
        for (auto& item : m_Items) {
            delete item.second;
        }
        m_Items.clear();
    }
    void Swap(MultiMapStore& other) { m_Items.swap(other.m_Items); }
    const Container& Items() const { return m_Items; }

private:
    Container m_Items;
};

// Ordered map from a key computed from the row (KeyOf) to the row; the first
// row of a key stays, a later one is deleted.
template <class RowT, int (*KeyOf)(const RowT&)>
class ComputedKeyMapStore
{
public:
    using Row = RowT;
    using Container = std::map<int, Row*>;

    ComputedKeyMapStore() = default;
    ~ComputedKeyMapStore() { Clear(); }
    ComputedKeyMapStore(const ComputedKeyMapStore&) = delete;
    ComputedKeyMapStore& operator=(const ComputedKeyMapStore&) = delete;

    bool Insert(Row* row)
    {
        auto result = m_Items.emplace(KeyOf(*row), row);
        if (!result.second) {
            delete row;
        }
        return result.second;
    }
    Row* Find(int key) const
    {
        auto it = m_Items.find(key);
        return it == m_Items.end() ? nullptr : it->second;
    }
    size_t Count() const { return m_Items.size(); }
    void Clear()
    {
        for (auto& item : m_Items) {
            delete item.second;
        }
        m_Items.clear();
    }
    void Swap(ComputedKeyMapStore& other) { m_Items.swap(other.m_Items); }
    const Container& Items() const { return m_Items; }

private:
    Container m_Items;
};

// a * factor + b with two's-complement wrap-around instead of signed
// overflow, for keys composed of two columns.
inline int ComposeKey(int a, int factor, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(factor) + static_cast<unsigned>(b));
}

#endif
