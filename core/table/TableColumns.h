#ifndef CORE_TABLE_TABLECOLUMNS_H
#define CORE_TABLE_TABLECOLUMNS_H

// Declarative column description shared by every data table.
//
// A table is declared in three short pieces: the row (its fields in column
// order with their defaults), the row's column list, and the manager (its
// container kind and key, its names, its look-ups).
//
//   // SoundData.h
//   class SoundData : public TableRow<SoundData> {
//   public:
//       int  mSoundId = -1;
//       char mSoundPath[128] = {};
//       static const TableColumns<SoundData>& Columns();
//   };
//   class SoundDataManager
//       : public TableDataManager<SoundDataManager, MapStore<&SoundData::mSoundId>> {
//   public:
//       SoundDataManager(bool loadFromDB, bool encrypted)
//           : TableDataManager(loadFromDB, encrypted, "sound") {}  // resource/data/sound.txt
//       SoundData* GetSoundById(int id) { return m_Store.Find(id); }
//   };
//
//   // SoundData.cpp
//   const TableColumns<SoundData>& SoundData::Columns() {
//       static const TableColumns<SoundData> columns = {
//           SkipInt(),                       // column 1: line number, read and dropped
//           Col<&SoundData::mSoundId>(),     // column 2: int
//           Col<&SoundData::mSoundPath>(),   // column 3: text 128 (width from the array)
//       };
//       return columns;
//   }
//
// The column type follows from the field: int ("%d"), unsigned char (byte,
// "%u", low 8 bits), float ("%f"), long long ("%lld"), char[N] (text cut to
// N-1 characters), std::string (text of at most 1023 characters),
// std::vector<int> and std::vector<std::string> (a text of `width` bytes,
// default 128, split at "|"; empty pieces are skipped, ints read with atoi).
// Flags: kOptional (a failed read keeps the field's default), kTagged (a
// std::string column whose "<br>" tags become carriage returns). Columns are
// read in list order; columns after the last one listed are ignored; the
// first failing required column rejects the row.
//
// Containers: MapStore<&Row::mKey> (ordered map on an int or text field, the
// first row of a key stays), VectorStore<Row> / ListStore<Row> (file order),
// GroupStore<&Row::mKey> (ordered map from a key to its rows in file order).
// Index look-ups (At) return null past the end. A table with its own row
// check overrides Varify(IData*); it sees the rows loaded so far in m_Store.
// Init loads into an empty container and keeps the old rows when the load
// fails, so Reload never leaves a half-read table behind.
//
// Then the manager is added to the load-order list of the table system
// (data/DBTableRegistry.cpp: replace the nullptr of its class stem with
// &CreateDBTable<ClassName> and include its header).

#include <cstdlib>
#include <initializer_list>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "IData.h"
#include "IDataManager.h"
#include "TableSource.h"
#include "common/Parser.h"
#include "common/Singleton2.h"

enum ColumnFlags : unsigned {
    kRequired = 0,
    kOptional = 1,
    kTagged = 2,
};

template <class Row>
struct Column {
    bool (*read)(Row& row, cobra_win::Parser& parser, const Column& column);
    unsigned flags;
    unsigned width;
};

namespace table_detail {

template <class T>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Row = R;
    using Type = T;
};

void SplitInts(const char* text, std::vector<int>& out);
void SplitTexts(const char* text, std::vector<std::string>& out);
bool ReadString(cobra_win::Parser& parser, std::string& out, bool tagged);
bool ReadList(cobra_win::Parser& parser, unsigned width, std::vector<int>* ints, std::vector<std::string>* texts);

template <class T>
struct Reader;

template <>
struct Reader<int> {
    static bool Read(int& v, cobra_win::Parser& p, unsigned, unsigned) { return p.parser_int_value(&v); }
};
template <>
struct Reader<unsigned char> {
    static bool Read(unsigned char& v, cobra_win::Parser& p, unsigned, unsigned) { return p.parser_bool_value(&v); }
};
template <>
struct Reader<float> {
    static bool Read(float& v, cobra_win::Parser& p, unsigned, unsigned) { return p.parser_float_value(&v); }
};
template <>
struct Reader<long long> {
    static bool Read(long long& v, cobra_win::Parser& p, unsigned, unsigned) { return p.parser_int64_value(&v); }
};
template <size_t N>
struct Reader<char[N]> {
    static bool Read(char (&v)[N], cobra_win::Parser& p, unsigned, unsigned)
    {
        return p.parser_string_value(v, static_cast<uint32_t>(N));
    }
};
template <>
struct Reader<std::string> {
    static bool Read(std::string& v, cobra_win::Parser& p, unsigned flags, unsigned)
    {
        return ReadString(p, v, (flags & kTagged) != 0);
    }
};
template <>
struct Reader<std::vector<int>> {
    static bool Read(std::vector<int>& v, cobra_win::Parser& p, unsigned, unsigned width)
    {
        return ReadList(p, width, &v, nullptr);
    }
};
template <>
struct Reader<std::vector<std::string>> {
    static bool Read(std::vector<std::string>& v, cobra_win::Parser& p, unsigned, unsigned width)
    {
        return ReadList(p, width, nullptr, &v);
    }
};

template <auto M>
bool ReadMember(typename MemberOf<decltype(M)>::Row& row, cobra_win::Parser& parser,
                const Column<typename MemberOf<decltype(M)>::Row>& column)
{
    using T = typename MemberOf<decltype(M)>::Type;
    return Reader<T>::Read(row.*M, parser, column.flags, column.width);
}

template <class Row, class T>
bool SkipValue(Row&, cobra_win::Parser& parser, const Column<Row>& column)
{
    T value{};
    return Reader<T>::Read(value, parser, column.flags, column.width);
}

template <class Row>
bool SkipText(Row&, cobra_win::Parser& parser, const Column<Row>& column)
{
    char buffer[cobra_win::Parser::kStringBufferSize];
    unsigned width = column.width == 0 || column.width > sizeof(buffer) ? 128u : column.width;
    return parser.parser_string_value(buffer, width);
}

} // namespace table_detail

// A column read into the field M (type deduced from the field).
template <auto M>
Column<typename table_detail::MemberOf<decltype(M)>::Row> Col(unsigned flags = kRequired, unsigned width = 0)
{
    using T = typename table_detail::MemberOf<decltype(M)>::Type;
    static_assert(!(std::is_array<T>::value) || std::is_same<typename std::remove_extent<T>::type, char>::value,
                  "array columns must be char arrays");
    return {&table_detail::ReadMember<M>, flags, width};
}

// Columns that are read and checked but not kept.
struct SkipColumn {
    enum Kind { Int, Byte, Float, Text } kind;
    unsigned flags;
    unsigned width;

    template <class Row>
    operator Column<Row>() const
    {
        switch (kind) {
        case Int:
            return {&table_detail::SkipValue<Row, int>, flags, width};
        case Byte:
            return {&table_detail::SkipValue<Row, unsigned char>, flags, width};
        case Float:
            return {&table_detail::SkipValue<Row, float>, flags, width};
        case Text:
            break;
        }
        return {&table_detail::SkipText<Row>, flags, width};
    }
};

inline SkipColumn SkipInt(unsigned flags = kRequired) { return {SkipColumn::Int, flags, 0}; }
inline SkipColumn SkipByte(unsigned flags = kRequired) { return {SkipColumn::Byte, flags, 0}; }
inline SkipColumn SkipFloat(unsigned flags = kRequired) { return {SkipColumn::Float, flags, 0}; }
inline SkipColumn SkipText(unsigned width = 128, unsigned flags = kRequired) { return {SkipColumn::Text, flags, width}; }

// The ordered columns of one row class.
template <class Row>
class TableColumns
{
public:
    TableColumns(std::initializer_list<Column<Row>> columns) : m_Columns(columns) {}
    // For column lists assembled from shared pieces.
    explicit TableColumns(std::vector<Column<Row>> columns) : m_Columns(std::move(columns)) {}

    // Reads line (length bytes, line[length] == 0) into row with a TAB parser.
    // On failure *badColumn is the 1-based number of the refused column.
    bool Parse(Row& row, const char* line, int length, int* badColumn = nullptr) const
    {
        cobra_win::Parser parser(line, length < 0 ? 0u : static_cast<uint32_t>(length), '\t');
        int number = 0;
        for (const Column<Row>& column : m_Columns) {
            ++number;
            if (!column.read(row, parser, column) && (column.flags & kOptional) == 0) {
                if (badColumn != nullptr) {
                    *badColumn = number;
                }
                return false;
            }
        }
        return true;
    }

    size_t Count() const { return m_Columns.size(); }

private:
    std::vector<Column<Row>> m_Columns;
};

// Row base: ParseBuffer reads the row's declared columns.
template <class Row>
class TableRow : public IData
{
public:
    bool ParseBuffer(char* line, int length) override
    {
        return Row::Columns().Parse(static_cast<Row&>(*this), line, length);
    }
};

// --- containers -------------------------------------------------------------

namespace table_detail {

template <class T>
struct KeyOf {
    using Type = T;
    static const T& Get(const T& v) { return v; }
};
template <size_t N>
struct KeyOf<char[N]> {
    using Type = std::string;
    static std::string Get(const char (&v)[N]) { return std::string(v); }
};

template <class Row>
void DeleteAll(std::vector<Row*>& rows)
{
    for (Row* row : rows) {
        delete row;
    }
    rows.clear();
}

} // namespace table_detail

// Ordered map from a key field (int or text) to the row; the first row of a
// key stays, a later one is dropped.
template <auto KeyMember>
class MapStore
{
public:
    using Row = typename table_detail::MemberOf<decltype(KeyMember)>::Row;
    using Field = typename table_detail::MemberOf<decltype(KeyMember)>::Type;
    using Key = typename table_detail::KeyOf<Field>::Type;
    using Container = std::map<Key, Row*>;

    MapStore() = default;
    ~MapStore() { Clear(); }
    MapStore(const MapStore&) = delete;
    MapStore& operator=(const MapStore&) = delete;

    static Key KeyOfRow(const Row& row) { return table_detail::KeyOf<Field>::Get(row.*KeyMember); }

    // Takes the row; false (and the row deleted) when its key is already there.
    bool Insert(Row* row)
    {
        auto result = m_Items.emplace(KeyOfRow(*row), row);
        if (!result.second) {
            delete row;
        }
        return result.second;
    }
    bool Contains(const Key& key) const { return m_Items.count(key) != 0; }
    Row* Find(const Key& key) const
    {
        auto it = m_Items.find(key);
        return it == m_Items.end() ? nullptr : it->second;
    }
    // The row at that position in key order; null past the end.
    Row* At(int index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= m_Items.size()) {
            return nullptr;
        }
        auto it = m_Items.begin();
        std::advance(it, index);
        return it->second;
    }
    size_t Count() const { return m_Items.size(); }
    void Clear()
    {
        for (auto& item : m_Items) {
            delete item.second;
        }
        m_Items.clear();
    }
    void Swap(MapStore& other) { m_Items.swap(other.m_Items); }
    const Container& Items() const { return m_Items; }

private:
    Container m_Items;
};

// Rows in file order, in a vector (Seq = std::vector) or a list (std::list).
template <class RowT, template <class...> class Seq = std::vector>
class SequenceStore
{
public:
    using Row = RowT;
    using Container = Seq<Row*>;

    SequenceStore() = default;
    ~SequenceStore() { Clear(); }
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    bool Insert(Row* row)
    {
        m_Items.push_back(row);
        return true;
    }
    // The row at that position; null past the end.
    Row* At(int index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= m_Items.size()) {
            return nullptr;
        }
        auto it = m_Items.begin();
        std::advance(it, index);
        return *it;
    }
    size_t Count() const { return m_Items.size(); }
    // The first row in file order that accepts(row) takes, or null.
    template <class Accepts>
    Row* FindFirst(Accepts accepts) const
    {
        for (Row* row : m_Items) {
            if (accepts(*row)) {
                return row;
            }
        }
        return nullptr;
    }
    // A new container (a vector or a list of row pointers) of every row that
    // accepts(row) takes, in file order; the rows stay the table's.
    template <class Out, class Accepts>
    Out CollectAll(Accepts accepts) const
    {
        Out rows;
        for (Row* row : m_Items) {
            if (accepts(*row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    void Clear()
    {
        for (Row* row : m_Items) {
            delete row;
        }
        m_Items.clear();
    }
    void Swap(SequenceStore& other) { m_Items.swap(other.m_Items); }
    const Container& Items() const { return m_Items; }

private:
    Container m_Items;
};

template <class Row>
using VectorStore = SequenceStore<Row, std::vector>;
template <class Row>
using ListStore = SequenceStore<Row, std::list>;

// Ordered map from an int key to the rows of that key in file order.
// Count() is the number of keys.
template <auto KeyMember>
class GroupStore
{
public:
    using Row = typename table_detail::MemberOf<decltype(KeyMember)>::Row;
    using Field = typename table_detail::MemberOf<decltype(KeyMember)>::Type;
    using Key = typename table_detail::KeyOf<Field>::Type;
    using Container = std::map<Key, std::vector<Row*>>;

    GroupStore() = default;
    ~GroupStore() { Clear(); }
    GroupStore(const GroupStore&) = delete;
    GroupStore& operator=(const GroupStore&) = delete;

    bool Insert(Row* row)
    {
        m_Items[table_detail::KeyOf<Field>::Get(row->*KeyMember)].push_back(row);
        return true;
    }
    const std::vector<Row*>* Find(const Key& key) const
    {
        auto it = m_Items.find(key);
        return it == m_Items.end() ? nullptr : &it->second;
    }
    size_t Count() const { return m_Items.size(); }
    void Clear()
    {
        for (auto& item : m_Items) {
            table_detail::DeleteAll(item.second);
        }
        m_Items.clear();
    }
    void Swap(GroupStore& other) { m_Items.swap(other.m_Items); }
    const Container& Items() const { return m_Items; }

private:
    Container m_Items;
};

// --- manager ----------------------------------------------------------------

// Base of a table manager: owns its rows in Store, is the single instance of
// Self, reads its text through IDataManager and its rows through the row's
// declared columns. A table overrides Varify for its own row check.
template <class Self, class StoreT>
class TableDataManager : public IDataManager, public cobra_win::Singleton2<Self>
{
public:
    using Store = StoreT;
    using Row = typename Store::Row;

    // dbName is the database table name; the text file is
    // "resource/data/" + (fileName or dbName + ".txt").
    TableDataManager(bool loadFromDB, bool encrypted, const char* dbName, const char* fileName = nullptr)
        : IDataManager(loadFromDB, encrypted),
          m_DBName(dbName),
          m_FileName(std::string("resource/data/") + (fileName != nullptr ? fileName : m_DBName + ".txt"))
    {
    }

    // Loads the table from its source into an empty container; on success
    // the new rows replace the old ones, on failure the old rows stay (and
    // the partly read new ones are dropped).
    bool Init() override
    {
        Store previous;
        previous.Swap(m_Store);
        if (IDataManager::Init()) {
            previous.Clear();
            return true;
        }
        m_Store.Clear();
        m_Store.Swap(previous);
        return false;
    }

    void Destroy() override { m_Store.Clear(); }

    // Reads the source again; a failed reload keeps the old rows.
    bool Reload() override { return Init(); }

    std::string GetName() override { return m_LoadFromDB ? m_DBName : m_FileName; }
    unsigned GetSize() override { return static_cast<unsigned>(m_Store.Count() * sizeof(Row)); }
    bool Varify(IData*) override { return true; }
    bool VarifyAfterLoadAll() override { return true; }

    bool ParseLine(char* line, int length) override
    {
        Row* row = new Row();
        int badColumn = 0;
        if (!Row::Columns().Parse(*row, line, length, &badColumn)) {
            delete row;
            table_source::LogError("Table %s: column %d is empty, missing or not a number\n", GetName().c_str(),
                                   badColumn);
            return false;
        }
        if (!Varify(row)) {
            delete row;
            table_source::LogError("Table %s: row refused by the table's check\n", GetName().c_str());
            return false;
        }
        m_Store.Insert(row);
        return true;
    }

    size_t GetItemCount() const { return m_Store.Count(); }
    const Store& GetStore() const { return m_Store; }

protected:
    Store m_Store;
    std::string m_DBName;
    std::string m_FileName;
};

#endif
