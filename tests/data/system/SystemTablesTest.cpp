/*
 * Tests the SysLang, Global and LocalNotification table managers, and the CardSale and SelectCard
 * holders, which have no source file. Fixture classes own a manager built with both flags false.
 * Each test writes a table and calls Init, sometimes several times on the same object. The
 * CardSale test swaps in a recording sender through the static SetSender and clears it at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../core/table/TableTestSupport.h"
#include "CardSaleDataManager.h"
#include "GlobalDataManager.h"
#include "LocalNotificationDataManager.h"
#include "SelectCardDataManager.h"
#include "SysLangDataManager.h"

using table_test::TableText;

namespace {

class SysLangTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    // Writes the rows as syslang.txt and requires Init to succeed.
    void Load(const std::vector<std::vector<std::string>>& rows)
    {
        Write("syslang.txt", TableText(rows));
        ASSERT_TRUE(table.Init());
    }
    SysLangDataManager table{false, false};
};

TEST_F(SysLangTest, LooksUpTextsById)
{
    // 1500 characters is longer than the 1023-character cut the table applies.
    const std::string longText(1500, 'L');
    Load({{"1", "5", "first"}, {"2", "5", "second"}, {"3", "7", "A<br>B"}, {"4", "8", longText}});

    // Each case is checked both without a language argument and with language 0, which must agree.
    struct {
        int id;
        std::string text;
    } cases[] = {
        {5, "first"},                          // the first row of an id stays
        {7, "A\rB"},                           // tags replaced
        {8, std::string(1023, 'L')},           // cut to 1023 characters
        {6, ""},                               // absent id
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.GetSysLangById(c.id), c.text) << c.id;
        EXPECT_EQ(table.GetSysLangById(c.id, 0), c.text) << c.id;
    }
    // Language 2 finds no text even for an id that exists.
    EXPECT_EQ(table.GetSysLangById(5, 2), "");
}

TEST_F(SysLangTest, AbsentIdGivesTheSharedEmptyTextThatStaysValid)
{
    Load({{"1", "5", "text"}});
    // The reference is taken before Destroy. It is still valid afterwards because absent ids
    // return the shared EmptyText object, not a row of the table.
    const std::string& missing = table.GetSysLangById(99);
    table.Destroy();
    EXPECT_EQ(&missing, &SysLangDataManager::EmptyText());
    EXPECT_TRUE(missing.empty());
}

TEST_F(SysLangTest, OtherLanguagesGiveTheEmptyText)
{
    Load({{"1", "5", "text"}});
    // The account's SysLangType is read on each lookup. Switching it back to 0 gives the text
    // again without reloading.
    settings.SetAccountInt("SysLangType", 1);
    EXPECT_EQ(table.GetSysLangById(5), "");
    settings.SetAccountInt("SysLangType", 0);
    EXPECT_EQ(table.GetSysLangById(5), "text");
}

TEST_F(SysLangTest, RowWithoutTextFailsTheTable)
{
    // The second row stops after two columns, so its text column is missing.
    Write("syslang.txt", TableText({{"1", "5", "ok"}, {"2", "6"}}));
    EXPECT_FALSE(table.Init());
    EXPECT_TRUE(log.Contains("Table resource/data/syslang.txt: column 3"));
}

class GlobalTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    // A row of the 128 columns, all "3" except the ones given.
    static std::vector<std::string> Row(const std::string& id, std::vector<std::pair<int, std::string>> changes = {})
    {
        // Columns are numbered from 1 here, hence the minus one. All 128 default to "3", and list
        // columns 45, 46, 72, 73 and 84 get "5|10|20". Column 74 gets "a|b" and column 85 gets
        // "c".
        std::vector<std::string> row(128, "3");
        row[0] = id;
        for (int list : {45, 46, 72, 73, 84}) {
            row[list - 1] = "5|10|20";
        }
        row[74 - 1] = "a|b";
        row[85 - 1] = "c";
        for (const auto& change : changes) {
            row[change.first - 1] = change.second;
        }
        return row;
    }
    GlobalDataManager table{false, false};
};

TEST_F(GlobalTest, KeepsTheFirstRowOfIdOne)
{
    Write("global.txt",
          TableText({Row("2", {{2, "22"}}), Row("1", {{2, "11"}, {88, "0.25"}, {128, "60"}}), Row("1", {{2, "99"}})}));
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.GetItemCount(), 2u);
    const GlobalData* row = table.GetItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MAX_ATTENDANT_NUMBER, 11);
    // A list column "5|10|20" is split on the bar into 5, 10 and 20.
    EXPECT_EQ(row->YUANBAO_LOTTERY_GOLD_ARRAY, (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(row->LOOT_ALL_SHIELD_TIME, (std::vector<std::string>{"a", "b"}));
    // Column 88 is read as a float (0.25) and column 128 as an int (60).
    EXPECT_FLOAT_EQ(row->LOOT_BATTLE_WIN_EXP_RATIO, 0.25f);
    EXPECT_EQ(row->BAOWUFUBEN_UNLOCK_LEVEL, 60);
}

TEST_F(GlobalTest, WithoutIdOneThereIsNoItem)
{
    Write("global.txt", TableText({Row("2")}));
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.GetItem(), nullptr);
}

TEST_F(GlobalTest, AnyMissingColumnFailsTheTable)
{
    // An empty value in a list column (45) or in a plain column (111, 128) must fail the table.
    for (int column : {45, 111, 128}) {
        Write("global.txt", TableText({Row("1", {{column, ""}})}));
        EXPECT_FALSE(table.Init()) << column;
    }
    std::vector<std::string> shortRow = Row("1");
    // Dropping the last value leaves 127 columns, which must also fail.
    shortRow.pop_back();
    Write("global.txt", TableText({shortRow}));
    EXPECT_FALSE(table.Init());
}

class LocalNotificationTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    LocalNotificationDataManager table{false, false};
};

TEST_F(LocalNotificationTest, KeepsRowsInFileOrder)
{
    // Rows stay in file order, and GetItemByIndex accepts only 0 to count minus one: -1 and 2 give
    // null.
    Write("localnotify.txt", TableText({{"1", "2", "1", "3", "4", "later"}, {"2", "3", "0", "0", "0", "never"}}));
    ASSERT_TRUE(table.Init());
    ASSERT_EQ(table.GetItemCount(), 2);
    EXPECT_EQ(table.GetItemByIndex(0)->mType, 2);
    EXPECT_STREQ(table.GetItemByIndex(1)->mText, "never");
    EXPECT_EQ(table.GetItemByIndex(2), nullptr);
    EXPECT_EQ(table.GetItemByIndex(-1), nullptr);
}

TEST_F(LocalNotificationTest, RowRulesDecideWhetherTheTableLoads)
{
    struct Case {
        std::vector<std::string> row;
        bool loads;
    };
    // Each row is loaded alone; the flag says whether Init must succeed.
    const Case cases[] = {
        {{"1", "x", "0", "0", "0", "t"}, false},  // type not a number
        {{"1", "1", "0", "", "0", "t"}, false},   // empty hour
        {{"1", "1", "0", "0", "0"}, false},       // text column missing
        // A separator closing the line leaves an empty text that still reads:
        // the row loads with no text rather than failing the start-up.
        {{"1", "1", "0", "0", "0", ""}, true},
    };
    for (const Case& c : cases) {
        Write("localnotify.txt", TableText({c.row}));
        EXPECT_EQ(table.Init(), c.loads) << c.row.size() << " columns";
        if (c.loads) {
            ASSERT_EQ(table.GetItemCount(), 1);
            EXPECT_STREQ(table.GetItemByIndex(0)->mText, "");
        }
    }
}

TEST(SourcelessHolders, InitAtOnceAndEmptyOnReload)
{
    // These holders read no file, so Init succeeds at once whatever the constructor flags are.
    CardSaleDataManager sale(true, true);
    SelectCardDataManager select(false, false);
    EXPECT_TRUE(sale.Init());
    EXPECT_TRUE(select.Init());
    EXPECT_EQ(sale.GetName(), "cardsaledata");
    EXPECT_EQ(select.GetName(), "selectcarddata");
    sale.GetItems().push_back(new CardSaleSelectedData());
    // GetSize counts the held rows: one row gives the size of one CardSaleSelectedData.
    EXPECT_EQ(sale.GetSize(), sizeof(CardSaleSelectedData));
    // Reload succeeds and empties the held rows.
    EXPECT_TRUE(sale.Reload());
    EXPECT_TRUE(sale.GetItems().empty());
    // The singleton points at the holder built in this test.
    EXPECT_EQ(CardSaleDataManager::GetSingletonPtr(), &sale);
}

// Records what the sender received: the number of calls and the last arguments.
struct SentSale {
    int calls = 0;
    std::string playerId;
    std::vector<long long> ids;
};
SentSale g_Sent;

void RecordSale(const std::string& playerId, const std::vector<long long>& ids)
{
    ++g_Sent.calls;
    g_Sent.playerId = playerId;
    g_Sent.ids = ids;
}

TEST(CardSaleTest, SendsTheSelectedAttendantsInListOrder)
{
    // The record is reset so the call count starts from zero.
    g_Sent = SentSale();
    CardSaleDataManager sale(false, false);
    CardSaleDataManager::SetSender(&RecordSale);

    // With no rows the packet is still sent once, with an empty id list.
    sale.SendCardSalePacket();
    EXPECT_EQ(g_Sent.calls, 1);
    EXPECT_TRUE(g_Sent.ids.empty()) << "no selected row: no ids";

    for (long long id : {30LL, 10LL, 20LL}) {
        CardSaleSelectedData* row = new CardSaleSelectedData();
        row->mAttendantId = id;
        // Row 10 is not selected. The ids sent are 30 and 20, in list order and not sorted.
        row->mIsSelected = id != 10;
        sale.GetItems().push_back(row);
    }
    sale.SendCardSalePacket();
    EXPECT_EQ(g_Sent.ids, (std::vector<long long>{30, 20}));
    // The sender is cleared so later code does not call into this test's recorder.
    CardSaleDataManager::SetSender(nullptr);
}

} // namespace
