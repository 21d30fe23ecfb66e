/*
 * Checks three pieces. TableXorCrypt XORs a buffer in place with a repeating key, so a second call
 * undoes the first. TableDatabase::QuoteIdentifier wraps a name in double quotes and doubles any
 * quote inside it. TableDatabase reads column zero of the first row of a named table. The fixture
 * builds a SQLite file with an ordinary table, two oddly named tables and an empty one. Its tests
 * cover found blobs, missing tables and rows, a closed database and opening a file that does not
 * exist.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "TableCrypt.h"
#include "TableDatabase.h"
#include "TableTestSupport.h"

namespace {

TEST(TableXorCrypt, RepeatsTheKeyAndUndoesItself)
{
    std::string text = "ABCDE";
    TableXorCrypt("ab", &text[0], text.size());
    // The two-byte key repeats: positions 0, 2 and 4 use 'a', and positions 1 and 3 use 'b'.
    const char expected[] = {'A' ^ 'a', 'B' ^ 'b', 'C' ^ 'a', 'D' ^ 'b', 'E' ^ 'a'};
    EXPECT_EQ(text, std::string(expected, sizeof(expected)));
    TableXorCrypt("ab", &text[0], text.size());
    EXPECT_EQ(text, "ABCDE");
}

TEST(TableXorCrypt, EmptyKeyLeavesTheBufferAlone)
{
    std::string text = "ABC";
    // An empty or null key returns the buffer pointer and leaves the bytes as they were.
    EXPECT_EQ(TableXorCrypt("", &text[0], text.size()), &text[0]);
    EXPECT_EQ(TableXorCrypt(nullptr, &text[0], text.size()), &text[0]);
    EXPECT_EQ(text, "ABC");
}

TEST(TableDatabase, QuotesNamesAsIdentifiers)
{
    EXPECT_EQ(TableDatabase::QuoteIdentifier("sound"), "\"sound\"");
    // An embedded double quote is doubled, so a"b becomes "a""b" inside the outer quotes.
    EXPECT_EQ(TableDatabase::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(TableDatabase::QuoteIdentifier("x; drop table y"), "\"x; drop table y\"");
}

class TableDatabaseFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file sits in the fixture's own temporary folder, which is removed when the fixture
        // ends.
        path = dir / "t.data";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const char* sql =
            "CREATE TABLE sound(data BLOB); INSERT INTO sound VALUES(x'480d0a310932');"
            "CREATE TABLE \"odd\"\"name\"(data BLOB); INSERT INTO \"odd\"\"name\" VALUES('odd');"
            "CREATE TABLE \"two words\"(data BLOB); INSERT INTO \"two words\" VALUES('two');"
            "CREATE TABLE empty(data BLOB);";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    table_test::TempDir dir;
    std::string path;
};

TEST_F(TableDatabaseFile, ReadsColumnZeroOfTheFirstRow)
{
    TableDatabase database;
    ASSERT_TRUE(database.Open(path));
    std::vector<char> blob;
    ASSERT_TRUE(database.ReadBlob("sound", blob));
    EXPECT_EQ(std::string(blob.begin(), blob.end()), "H\r\n1\t2");
    ASSERT_TRUE(database.ReadBlob("odd\"name", blob));
    EXPECT_EQ(std::string(blob.begin(), blob.end()), "odd");
    ASSERT_TRUE(database.ReadBlob("two words", blob));
    EXPECT_EQ(std::string(blob.begin(), blob.end()), "two");
}

TEST_F(TableDatabaseFile, MissingTablesAndRowsAreNotFound)
{
    TableDatabase database;
    ASSERT_TRUE(database.Open(path));
    std::vector<char> blob;
    // A table with no rows reads nothing. A name that is not a table in the file also fails.
    EXPECT_FALSE(database.ReadBlob("empty", blob));
    EXPECT_FALSE(database.ReadBlob("nothing", blob));
    EXPECT_FALSE(database.ReadBlob("sound; drop table sound", blob));
    EXPECT_TRUE(database.ReadBlob("sound", blob)) << "the injected statement did not run";
    database.Close();
    // Reading after Close fails.
    EXPECT_FALSE(database.ReadBlob("sound", blob));
}

TEST_F(TableDatabaseFile, OpeningAMissingFileFailsWithoutCreatingIt)
{
    TableDatabase database;
    std::string missing = dir / "missing.data";
    // Open fails for a missing file, and stat confirms no empty database was made in its place.
    EXPECT_FALSE(database.Open(missing));
    EXPECT_FALSE(database.IsOpen());
    struct stat info;
    EXPECT_NE(stat(missing.c_str(), &info), 0);
}

} // namespace
