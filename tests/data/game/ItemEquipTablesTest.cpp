// Items (the pair list of column 23), pieces, equipment attribute texts with
// system texts as formats, bonds and the cost tables.

#include "GameTableFixture.h"

#include <cstring>

#include "EquipJingLianCostDataManager.h"
#include "EquipLevelUpCostDataManager.h"
#include "EquipTemplateDataManager.h"
#include "EquipZhuLingExpDataManager.h"
#include "ItemDataManager.h"
#include "PieceTemplateDataManager.h"
#include "SysLangDataManager.h"
#include "YuanTemplateDataManager.h"

namespace {

using game_test::Cols;
using game_test::GameTableTest;
using game_test::With;

// Empty fixture that gives these tests the GameTableTest helpers Load, With and Cols under their
// own suite name.
class ItemEquipTablesTest : public GameTableTest
{
};

// The cases pin the parse rules. '|' separates pairs, and empty segments or empty fields between
// commas are skipped. A segment that is not exactly two numbers is dropped, the first value for a
// key wins, non-numeric text reads as 0, and an out-of-range number is clamped to INT_MAX. "x1,9"
// shows two rules at once: x1 reads as key 0, which "a,2" already holds, so the pair is dropped.
TEST_F(ItemEquipTablesTest, ItemSourcesArePairsOfTheListColumn)
{
    struct Case {
        const char* text;
        std::map<int, int> pairs;
    };
    const Case cases[] = {
        {"1,2|3,4", {{1, 2}, {3, 4}}},
        {"1,2|1,5", {{1, 2}}},
        {"|1,2||3,4|", {{1, 2}, {3, 4}}},
        {"7|1,2,3|4,5", {{4, 5}}},
        {"1,,2|,3,4,", {{1, 2}, {3, 4}}},
        {"a,2| 5,-6|x1,9", {{0, 2}, {5, -6}}},
        {"99999999999,1", {{2147483647, 1}}},
        {"0", {}},
        {"|||", {}},
    };
    for (const Case& c : cases) {
        std::map<int, int> pairs;
        // ParseItemGetList fills the map it is given, and each case starts from a fresh one.
        ItemData::ParseItemGetList(c.text, pairs);
        EXPECT_EQ(pairs, c.pairs) << c.text;
    }

    // An item row has 28 columns, with the id in column 2 and the pair list in column 23. Every
    // other column keeps the Cols filler, which reads as 1.
    auto items = Load<ItemDataManager>("item.txt", {With(With(Cols(28), 2, "10001"), 23, "1,2|3,4")});
    const ItemData* item = items->GetItemById(10001);
    ASSERT_NE(item, nullptr);
    // The raw list text is kept next to the parsed map.
    EXPECT_STREQ(item->mItemGetListStr, "1,2|3,4");
    EXPECT_EQ(item->mItemGetList, (std::map<int, int>{{1, 2}, {3, 4}}));
    EXPECT_EQ(item->mGiftExp, 1) << "columns after the list are read";
    // An id with no row gives null.
    EXPECT_EQ(items->GetItemById(10002), nullptr);
}

std::vector<std::string> PieceRow(int id, int target)
{
    // Piece rows are 21 columns wide, with the piece id in column 2 and the target id in column
    // 10.
    return With(With(Cols(21), 2, std::to_string(id)), 10, std::to_string(target));
}

TEST_F(ItemEquipTablesTest, PiecesKeepTheLastFindTextAndListByTarget)
{
    // Columns 18 to 21 hold four different texts, so the stored text shows which column wins.
    std::vector<std::string> described = PieceRow(600001, 1002);
    for (int column = 18; column <= 21; ++column) {
        described = With(described, column, "where" + std::to_string(column));
    }
    auto pieces = Load<PieceTemplateDataManager>("piece.txt",
                                                 {PieceRow(600003, 3001), described, PieceRow(600002, 3001)});
    // All four columns are filled, and only the text of column 21 is kept.
    EXPECT_STREQ(pieces->GetPieceTemplateDataById(600001)->m_PieceFindDes, "where21");
    EXPECT_EQ(pieces->GetPieceTemplateDataById(600004), nullptr);

    std::list<PieceTemplateData*> found;
    // An unknown target leaves the list empty.
    pieces->GetPieceTemplateDataByTargetId(9999, found);
    EXPECT_TRUE(found.empty());
    pieces->GetPieceTemplateDataByTargetId(3001, found);
    // The lookup appends without clearing, so two calls for target 3001 leave four entries, two
    // per call.
    pieces->GetPieceTemplateDataByTargetId(3001, found);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found.front()->mPieceID, 600002) << "ascending piece id";
    EXPECT_EQ((*std::next(found.begin()))->mPieceID, 600003);
}

// Equipment row (108 columns, everything 0 but the named fields).
class EquipTextTest : public ItemEquipTablesTest
{
protected:
    void SetUp() override
    {
        ItemEquipTablesTest::SetUp();
        // Each text id maps to the format its attribute is printed with: the plain values use %d
        // and the rates use %.1f%%.
        SetTexts({{221, "Attack +%d"}, {222, "Defense +%d"}, {224, "Hit points +%d"}, {247, "Healing %d"},
                  {256, "Critical +%.1f%%"}, {263, "Hit point rate +%.1f%%"}});
    }

    void SetTexts(const std::vector<std::pair<int, std::string>>& texts)
    {
        std::vector<std::vector<std::string>> rows;
        for (const auto& text : texts) {
            // Each system text row has three columns: a leading 1, the text id and the text.
            rows.push_back({"1", std::to_string(text.first), text.second});
        }
        // The previous manager is destroyed before the next one is loaded, so the two never exist
        // at once.
        m_Texts.reset();
        m_Texts = Load<SysLangDataManager>("syslang.txt", rows);
    }

    // Columns: 12 baseHp, 13 baseAttack, 14 baseDefense, 17 levelUpAddHp,
    // 18 levelUpAddAttack, 22 addHpRate, 27 levelUpAddHpRate, 34 critRate,
    // 43 treat.
    void LoadEquip(const std::vector<std::pair<size_t, std::string>>& fields)
    {
        // Every column starts at "0", and the equipment id 3001 goes in column 2.
        std::vector<std::string> row = With(Cols(108, "0"), 2, "3001");
        // These columns get a word instead of 0. The requested fields are applied afterwards, so
        // they override both.
        for (size_t column : {3, 4, 7, 8, 9, 74, 77, 80, 83, 86, 89, 94, 97, 101}) {
            row = With(row, column, "text");
        }
        for (const auto& field : fields) {
            row = With(row, field.first, field.second);
        }
        // Assigning frees the table from any earlier call, so one test can load several rows in
        // turn.
        m_Equips = Load<EquipTemplateDataManager>("equip.txt", {row});
    }

    std::string Text(int level, int n)
    {
        char buffer[128];
        // Seeding the buffer makes a call that writes nothing visible.
        std::strcpy(buffer, "untouched");
        int shown = m_Equips->GetEquipAttributeText(3001, level, n, buffer, sizeof(buffer));
        // A zero return is marked "0:" so the two outcomes stay apart: "0:untouched" means nothing
        // was written, while "" means an empty text was shown.
        return shown ? std::string(buffer) : "0:" + std::string(buffer);
    }

    std::unique_ptr<SysLangDataManager> m_Texts;
    std::unique_ptr<EquipTemplateDataManager> m_Equips;
};

TEST_F(EquipTextTest, AttributeTextsAtLevels)
{
    // Base attack is 100, rising by 2.5 a level. Level 3 gives 100 + 2.5 * 2 = 105, level 1 gives
    // the base, and level 0 gives 97.5, shown as 97.
    LoadEquip({{13, "100"}, {18, "2.5"}});
    EXPECT_EQ(Text(3, 1), "Attack +105");
    EXPECT_EQ(Text(1, 1), "Attack +100");
    EXPECT_EQ(Text(0, 1), "Attack +97");
    // Ordinals start at 1. With a single attribute defined, both 0 and 2 return 0 and leave the
    // buffer as it was.
    EXPECT_EQ(Text(1, 0), "0:untouched");
    EXPECT_EQ(Text(1, 2), "0:untouched");
}

TEST_F(EquipTextTest, OrdinalsCountEveryDefinedAttribute)
{
    // Critical 15 prints as 1.5 through %.1f%%, so a rate is shown as the stored value divided by
    // 10.
    LoadEquip({{14, "50"}, {34, "15"}});
    EXPECT_EQ(Text(1, 1), "Defense +50");
    EXPECT_EQ(Text(1, 2), "Critical +1.5%");
    EXPECT_EQ(Text(1, 3), "0:untouched");

    // Hit points 10 falling by 5 a level: at level 4 the value is -5, which
    // keeps its ordinal (5th in the order, 2nd here) without being shown.
    LoadEquip({{13, "1"}, {12, "10"}, {17, "-5.0"}, {43, "7"}});
    EXPECT_EQ(Text(4, 1), "Attack +1");
    EXPECT_EQ(Text(4, 2), "0:untouched");
    EXPECT_EQ(Text(4, 3), "Healing 7");

    // Hit point rate 25 rises by 1.0 a level. At level 6 it is 25 + 1.0 * 5 = 30, shown divided by
    // 10 as 3.0%.
    LoadEquip({{22, "25"}, {27, "1.0"}});
    EXPECT_EQ(Text(6, 1), "Hit point rate +3.0%");

    // The accessor without arguments returns null on this table.
    EXPECT_EQ(m_Equips->GetEquipTemplateData(), nullptr);
    char buffer[16] = "untouched";
    // An unknown equipment id returns 0 and leaves the buffer as it was.
    EXPECT_EQ(m_Equips->GetEquipAttributeText(9999, 1, 1, buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "untouched");
}

TEST_F(EquipTextTest, FormatsThatDoNotMatchTheValueAreShownLiterally)
{
    struct Case {
        const char* format;
        const char* shown;
    };
    // Each format is tried on attack 100. Only a single int conversion is used as a format, with
    // flags and width allowed: %+05d prints +0100, %% prints a percent sign, and %i counts as an
    // int conversion. Every other format is copied as written.
    const Case cases[] = {
        {"Attack %s", "Attack %s"},
        {"Attack %d %d", "Attack %d %d"},
        {"Attack %n", "Attack %n"},
        {"Attack %f", "Attack %f"},
        {"Attack %ld", "Attack %ld"},
        {"Attack %*d", "Attack %*d"},
        {"Attack %%d", "Attack %%d"},
        {"Attack 100%", "Attack 100%"},
        {"Attack %+05d%%", "Attack +0100%"},
        {"Attack %i", "Attack 100"},
    };
    LoadEquip({{13, "100"}});
    for (const Case& c : cases) {
        SetTexts({{221, c.format}});
        EXPECT_EQ(Text(1, 1), c.shown) << c.format;
    }

    // With no system texts loaded, the call still returns nonzero and writes an empty string.
    SetTexts({});
    EXPECT_EQ(Text(1, 1), "") << "a missing system text shows as empty";

    SetTexts({{221, "Attack power of this blade +%d"}});
    char small[8];
    // A text longer than the 8-byte buffer still returns 1 and keeps its first 7 characters plus
    // the terminator.
    EXPECT_EQ(m_Equips->GetEquipAttributeText(3001, 1, 1, small, sizeof(small)), 1);
    EXPECT_STREQ(small, "Attack ");
}

std::vector<std::string> BondRow(int id, int card, int type, int equip)
{
    // Bond rows are 34 columns: id in column 2, card in column 5, bond type in column 7 and
    // equipment in column 8.
    std::vector<std::string> row = With(With(Cols(34), 2, std::to_string(id)), 5, std::to_string(card));
    return With(With(row, 7, std::to_string(type)), 8, std::to_string(equip));
}

TEST_F(ItemEquipTablesTest, EquipmentBondsAreListedInBondOrder)
{
    auto bonds = Load<YuanTemplateDataManager>(
        "yuan.txt", {BondRow(40, 77, 0, 3001), BondRow(12, 501, 0, 3001), BondRow(20, 9, 1, 3001),
                     BondRow(30, 8, 0, 3002)});
    // Only type 0 bonds of equipment 3001 are listed, each as ":card,bondId:" in ascending bond
    // id. So bond 12 (card 501) comes before bond 40 (card 77); bond 20 is type 1 and bond 30
    // belongs to 3002.
    EXPECT_EQ(bonds->GetEquipYuanById(3001), ":501,12::77,40:");
    EXPECT_EQ(bonds->GetEquipYuanById(3003), "");
    // A type 1 bond is still loaded and can be found by its id.
    EXPECT_EQ(bonds->GetYuanTemplateDataById(20)->yuanType, 1);
    EXPECT_EQ(bonds->GetYuanTemplateData(), nullptr);
}

TEST_F(ItemEquipTablesTest, CostTablesAnswerWithTheFirstRowOfBothKeys)
{
    // Level-up rows hold an id, keys in columns 2 and 3, a text and the cost. Rows 1 and 2 share
    // the keys (1, 5), and the first, with cost 100, is kept.
    auto levelUp = Load<EquipLevelUpCostDataManager>(
        "equiplevelupcost.txt", {{"1", "1", "5", "t", "100"}, {"2", "1", "5", "t", "200"}, {"3", "2", "5", "t", "300"}});
    EXPECT_EQ(levelUp->GetEquipLevelUpCostData(1, 5)->cost, 100);
    EXPECT_EQ(levelUp->GetEquipLevelUpCostData(2, 5)->cost, 300);
    EXPECT_EQ(levelUp->GetEquipLevelUpCostData(1, 6), nullptr);
    // The false argument expects the load to fail; here the empty text column causes the failure.
    Load<EquipLevelUpCostDataManager>("equiplevelupcost.txt", {{"1", "1", "5", "", "100"}}, false);

    // Keys come from columns 2 and 4, so the row is found as (1, 3) and not as (1, 4).
    auto zhuLing = Load<EquipZhuLingExpDataManager>("equip_zhuling_exp.txt", {{"1", "1", "t", "3", "30"}});
    EXPECT_EQ(zhuLing->GetEquipZhuLingExpData(1, 3)->exp, 30);
    EXPECT_EQ(zhuLing->GetEquipZhuLingExpData(1, 4), nullptr);

    auto jingLian = Load<EquipJingLianCostDataManager>(
        "equip_jinglian_cost.txt", {{"1", "4", "t", "2", "500", "0", "3", "10004", "t", "1", "0", "t", "0"}});
    const EquipJingLianCostData* row = jingLian->GetEquipJingLianCostData(4, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->costItemId1, 10004);
    EXPECT_EQ(row->costItemNum1, 1);
}

} // namespace
