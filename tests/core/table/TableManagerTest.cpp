/*
 * Checks TableDataManager loading rows from resource/data/keys.txt in the fixture's resource
 * folder. Two stores are used: a MapStore keyed by mKey, which orders rows by key and keeps the
 * first of any duplicate, and a ListStore, which keeps file order. Other cases cover the source
 * name, registering as singleton, logged failures for malformed or missing files, enciphered text
 * read with the settings key, a reload that fails without losing the old rows, and Destroy. The
 * log watcher must outlive each table whose messages are checked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableColumns.h"
#include "TableCrypt.h"
#include "TableReader.h"
#include "TableTestSupport.h"

namespace {

class KeyRow : public TableRow<KeyRow>
{
public:
    int mKey = -1;
    char mName[16] = {};

    static const TableColumns<KeyRow>& Columns()
    {
        // The first field is skipped, then the key, then a name of up to 15 characters.
        static const TableColumns<KeyRow> columns = {SkipInt(), Col<&KeyRow::mKey>(), Col<&KeyRow::mName>()};
        return columns;
    }
};

// The MapStore finds rows by mKey, so Get(key) and key-ordered At(index) come from m_Store.
class KeyTable : public TableDataManager<KeyTable, MapStore<&KeyRow::mKey>>
{
public:
    // With loadFromDB false the table reads resource/data/keys.txt, and with true its name is just
    // "keys".
    KeyTable(bool loadFromDB, bool encrypted) : TableDataManager(loadFromDB, encrypted, "keys") {}
    KeyRow* Get(int key) const { return m_Store.Find(key); }
    KeyRow* At(int index) const { return m_Store.At(index); }
};

class ListTable : public TableDataManager<ListTable, ListStore<KeyRow>>
{
public:
    ListTable(bool loadFromDB, bool encrypted) : TableDataManager(loadFromDB, encrypted, "keys") {}
    KeyRow* At(int index) const { return m_Store.At(index); }
};

class TableManagerTest : public ::testing::Test
{
protected:
    // dir is declared before settings, so it is built first and its path is ready when the
    // settings point the resource folder at it.
    TableManagerTest() : settings(dir.Path()) {}

    void WriteTable(const std::string& text) { table_test::WriteFile(dir / "resource/data/keys.txt", text); }

    table_test::TempDir dir;
    table_test::Settings settings;
    table_test::LogWatch log;
};

TEST_F(TableManagerTest, LoadsRowsAndNamesItsSource)
{
    WriteTable("Index\tKey\tName\r\n1\t10\tten\r\n2\t20\ttwenty\r\n");
    KeyTable table(false, false);
    // Building a table registers it as the singleton.
    EXPECT_EQ(KeyTable::GetSingletonPtr(), &table);
    EXPECT_EQ(table.GetName(), "resource/data/keys.txt");
    EXPECT_EQ(KeyTable(true, false).GetName(), "keys");
    ASSERT_TRUE(table.Init());
    ASSERT_NE(table.Get(20), nullptr);
    EXPECT_STREQ(table.Get(20)->mName, "twenty");
    EXPECT_EQ(table.Get(30), nullptr);
    // Two rows were loaded, so the size is twice the row size.
    EXPECT_EQ(table.GetSize(), 2 * sizeof(KeyRow));
}

TEST_F(TableManagerTest, DuplicateKeysKeepTheFirstRow)
{
    WriteTable("H\r\n1\t5\tfirst\r\n2\t5\tsecond\r\n3\t6\tthird\r\n");
    KeyTable table(false, false);
    ASSERT_TRUE(table.Init());
    // Key 5 appears twice and only its first row is kept, leaving keys 5 and 6.
    EXPECT_EQ(table.GetItemCount(), 2u);
    EXPECT_STREQ(table.Get(5)->mName, "first");
}

TEST_F(TableManagerTest, IndexLookupsStopAtTheEnd)
{
    WriteTable("H\r\n1\t2\tb\r\n2\t1\ta\r\n");
    KeyTable map(false, false);
    ListTable list(false, false);
    ASSERT_TRUE(map.Init());
    ASSERT_TRUE(list.Init());
    // The map orders by key, so index 0 is key 1 ("a"). The list keeps file order, so index 0 is
    // the first row ("b").
    EXPECT_STREQ(map.At(0)->mName, "a") << "key order";
    EXPECT_STREQ(list.At(0)->mName, "b") << "file order";
    // With two rows, index 2 is one past the end. Index 3 and -1 are also outside, and all return
    // null.
    for (int index : {2, 3, -1}) {
        EXPECT_EQ(map.At(index), nullptr) << index;
        EXPECT_EQ(list.At(index), nullptr) << index;
    }
}

TEST_F(TableManagerTest, MalformedTablesFailWithALoggedReason)
{
    struct {
        const char* name;
        std::string text;
        const char* logged;
    } cases[] = {
        {"empty column", "H\r\n1\t\tx\r\n", "column 2"},
        {"not a number", "H\r\n1\tx7\tx\r\n", "column 2"},
        {"over-long line", "H\r\n1\t1\ta\r\n2\t2\t" + std::string(kMaxTableLine, 'b') + "\r\n3\t3\tc\r\n",
         "line 3 is longer"},
        {"no header end", "H\n1\t1\ta\n", "header line"},
    };
    for (const auto& c : cases) {
        WriteTable(c.text);
        log.Clear();
        KeyTable table(false, false);
        EXPECT_FALSE(table.Init()) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }

    KeyTable missing(false, false);
    // Removing the file before Init makes it fail with the "missing" message.
    std::remove((dir / "resource/data/keys.txt").c_str());
    EXPECT_FALSE(missing.Init());
    EXPECT_TRUE(log.Contains("Table resource/data/keys.txt: the file is missing"));
}

TEST_F(TableManagerTest, EncipheredTableLoadsWithTheDataKey)
{
    // The key is stored under SYS as DataEncryptionKey, and the file is enciphered with the same
    // key.
    settings.SetSysText("DataEncryptionKey", "k3y");
    std::string text = "H\r\n1\t7\tseven\r\n";
    TableXorCrypt("k3y", &text[0], text.size());
    WriteTable(text);
    KeyTable table(false, true);
    ASSERT_TRUE(table.Init());
    EXPECT_STREQ(table.Get(7)->mName, "seven");
}

TEST_F(TableManagerTest, EncipheredTableWithAnEmptyKeyFailsCleanly)
{
    std::string plain = "H\r\n1\t7\tseven\r\n";
    std::vector<char> text(plain.begin(), plain.end());
    KeyTable table(false, true);
    // Loading enciphered text with an empty key fails and loads no rows.
    EXPECT_FALSE(table.LoadFromText("keys", text, ""));
    EXPECT_TRUE(log.Contains("Table keys: enciphered, but the data key is empty"));
    EXPECT_EQ(table.GetItemCount(), 0u);
}

TEST_F(TableManagerTest, FailedReloadKeepsTheOldRows)
{
    WriteTable("H\r\n1\t1\told\r\n");
    KeyTable table(false, false);
    ASSERT_TRUE(table.Init());

    // The second row's key column is empty, so the whole reload fails and the first load's rows
    // stay.
    WriteTable("H\r\n1\t1\tnew\r\n2\t\tbroken\r\n");
    EXPECT_FALSE(table.Reload());
    ASSERT_NE(table.Get(1), nullptr);
    EXPECT_STREQ(table.Get(1)->mName, "old");
    EXPECT_EQ(table.GetItemCount(), 1u);

    WriteTable("H\r\n1\t1\tnew\r\n2\t2\tmore\r\n");
    EXPECT_TRUE(table.Reload());
    EXPECT_STREQ(table.Get(1)->mName, "new");
    EXPECT_EQ(table.GetItemCount(), 2u);
}

TEST_F(TableManagerTest, DestroyEmptiesTheTable)
{
    WriteTable("H\r\n1\t1\ta\r\n");
    KeyTable table(false, false);
    ASSERT_TRUE(table.Init());
    table.Destroy();
    EXPECT_EQ(table.GetItemCount(), 0u);
    EXPECT_EQ(table.Get(1), nullptr);
}

} // namespace
