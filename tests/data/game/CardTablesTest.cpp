// Card templates (the repeated fight-name columns, the player's figure taking
// the nickname), rarity factors, growth curves and skill rows.

#include "GameTableFixture.h"

#include <cstring>

#include "AttendantExpDataManager.h"
#include "CardSkillDataManager.h"
#include "CardTemplateDataManager.h"
#include "LocalPlayerDataManager.h"
#include "RarityDataManager.h"
#include "SkillEffectTemplateDataManager.h"
#include "UpGradeCoefficientDataManager.h"

namespace {

using game_test::Cols;
using game_test::GameTableTest;
using game_test::With;

// 106 columns of "1", with the card id in column 2. Column 3 is the card name.
std::vector<std::string> CardRow(int id)
{
    return With(Cols(106), 2, std::to_string(id));
}

class CardTablesTest : public GameTableTest
{
};

// Columns 54 to 67 all feed mCardFightName, and only the last one (67) is kept.
TEST_F(CardTablesTest, FightNameKeepsTheLastOfItsFourteenColumns)
{
    std::vector<std::string> row = CardRow(1001);
    for (int column = 54; column <= 67; ++column) {
        row = With(row, column, "fight" + std::to_string(column));
    }
    auto cards = Load<CardTemplateDataManager>("cardtemplate.txt", {row});
    const CardTemplateData* card = cards->GetCardTemplateDataById(1001);
    ASSERT_NE(card, nullptr);
    EXPECT_STREQ(card->mCardFightName, "fight67");
    EXPECT_EQ(card->mXunXia, 1);  // column 68 follows the fight names

    // An empty fight-name column makes the load fail, even though column 60's value would not have
    // been kept.
    Load<CardTemplateDataManager>("cardtemplate.txt", {With(row, 60, "")}, false);
}

// Two rows share id 7. The first row's name is kept, and the second row does not add to the item
// count.
TEST_F(CardTablesTest, DuplicateIdKeepsTheFirstRowAndMissingIdIsNull)
{
    auto cards = Load<CardTemplateDataManager>("cardtemplate.txt",
                                               {With(CardRow(7), 3, "first"), With(CardRow(7), 3, "second")});
    EXPECT_EQ(cards->GetItemCount(), 1u);
    EXPECT_STREQ(cards->GetCardTemplateDataById(7)->mCardName, "first");
    EXPECT_EQ(cards->GetCardTemplateDataById(8), nullptr);
}

// Two cards (1001 "Wanderer", 1002 "Monk") and a player whose main attendant 77 uses template
// 1001. The player is the main attendant both now and at login.
class PlayerFigureTest : public CardTablesTest
{
protected:
    void SetUp() override
    {
        CardTablesTest::SetUp();
        m_Cards = Load<CardTemplateDataManager>("cardtemplate.txt",
                                                {With(CardRow(1001), 3, "Wanderer"), With(CardRow(1002), 3, "Monk")});
        // The card manager finds this player without being handed it. The player is created after
        // the cards are loaded.
        m_Player.reset(new LocalPlayerDataManager(false, false));
        AddAttendant(77, 1001);
        AddAttendant(78, 1002);
        m_Player->m_PlayerLoginInfo.nickName = "Hero";
        m_Player->m_PlayerLoginInfo.mainAttendantId = 77;
        m_Player->m_LoginMainAttendantId = 77;
    }

    void AddAttendant(int64_t id, int templateId)
    {
        Attendant attendant;
        attendant.mId = id;
        attendant.mtemplateId = templateId;
        m_Player->m_PlayerLoginInfo.attendants.attendantsList.push_back(attendant);
    }

    std::unique_ptr<CardTemplateDataManager> m_Cards;
    std::unique_ptr<LocalPlayerDataManager> m_Player;
};

// The template of the login main attendant (77, template 1001) reads the nickname instead of its
// name column. Template 1002 is not touched.
TEST_F(PlayerFigureTest, MainAttendantTemplateTakesTheNicknameUntilTheMainAttendantChanges)
{
    EXPECT_STREQ(m_Cards->GetCardTemplateDataById(1002)->mCardName, "Monk");
    EXPECT_STREQ(m_Cards->GetCardTemplateDataById(1001)->mCardName, "Hero");

    // Another main attendant than the one at login: nothing is renamed, but
    // the row renamed before keeps the nickname.
    m_Player->m_PlayerLoginInfo.mainAttendantId = 78;
    // The new nickname is not applied, because the main attendant (78) no longer matches the one
    // at login (77).
    m_Player->m_PlayerLoginInfo.nickName = "Other";
    EXPECT_STREQ(m_Cards->GetCardTemplateDataById(1002)->mCardName, "Monk");
    EXPECT_STREQ(m_Cards->GetCardTemplateDataById(1001)->mCardName, "Hero");
}

// The nickname is stored in at most 127 bytes and cut only on a UTF-8 character boundary. For
// example, 43 three-byte characters are 129 bytes, and 42 of them fill 126 bytes.
TEST_F(PlayerFigureTest, LongNicknameIsCutOnACharacterBoundary)
{
    struct Case {
        std::string nickname;
        size_t storedBytes;
    };
    const std::string twoByte = "\xC3\xA9";       // U+00E9, 2 bytes
    const std::string threeByte = "\xE4\xB8\xAD";  // U+4E2D, 3 bytes
    std::string threeBytes43;
    for (int i = 0; i < 43; ++i) {
        threeBytes43 += threeByte;  // 129 bytes: 42 whole characters fit
    }
    const Case cases[] = {
        {std::string(127, 'a'), 127},
        {std::string(200, 'a'), 127},
        {std::string(126, 'a') + twoByte, 126},  // the second byte would be the 128th
        {threeBytes43, 126},
        {"", 0},
    };
    // Each case sets a new nickname and reads the row again. The stored name follows the current
    // nickname on each lookup while the main attendant is unchanged.
    for (const Case& c : cases) {
        m_Player->m_PlayerLoginInfo.nickName = c.nickname;
        const CardTemplateData* card = m_Cards->GetCardTemplateDataById(1001);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(std::strlen(card->mCardName), c.storedBytes);
        // Beyond the length, the stored bytes must be the nickname's own leading bytes.
        EXPECT_EQ(std::string(card->mCardName), c.nickname.substr(0, c.storedBytes));
    }
}

TEST_F(CardTablesTest, RarityFactorFollowsTheGrade)
{
    // Columns 4 to 8: Jia, Yi, Bing, Ding, S.
    auto rarity = Load<RarityDataManager>("rarity.txt", {{"1", "2", "name", "4.5", "3.5", "2.5", "1.5", "5.5"}});
    // Row ids come from column 2, so id 1 (only the line number in column 1) has no row.
    const RarityData* row = rarity->GetRarityDataById(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rarity->GetRarityDataById(1), nullptr);
    // Grades 1 to 4 read columns 7 down to 4: grade 1 is Ding (1.5) and grade 4 is Jia (4.5).
    // Grade 5 reads S (5.5). Grades outside 1 to 5 give 0.
    const std::pair<int, float> cases[] = {{1, 1.5f}, {2, 2.5f}, {3, 3.5f}, {4, 4.5f}, {5, 5.5f}, {0, 0.0f}, {6, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(row->GetRateByXiyoudu(c.first), c.second) << "grade " << c.first;
    }
}

// Column 2 is the level. Levels 1 to 3 come in order, and a second level-3 row has exp 999 in the
// Ding column.
class AttendantExpTest : public CardTablesTest
{
protected:
    void SetUp() override
    {
        CardTablesTest::SetUp();
        // level, exp, Jia, Yi, Bing, Ding, S
        m_Exp = Load<AttendantExpDataManager>("attendantexp.txt", {{"1", "1", "0", "10", "20", "30", "0", "40"},
                                                                   {"2", "2", "0", "11", "21", "31", "100", "41"},
                                                                   {"3", "3", "0", "12", "22", "32", "250", "42"},
                                                                   {"4", "3", "0", "99", "99", "99", "999", "99"}});
    }
    std::unique_ptr<AttendantExpDataManager> m_Exp;
};

// For kinds 1 to 4 (Ding, Bing, Yi, Jia), the level is that of the first row whose exp is at least
// the given exp. For kind 1, exp 101 is above 100 and at most 250, so the level is 3. Exp 251
// reaches the duplicate row's 999, which is still level 3. Exp 1000 exceeds every row and gives 0.
// Kinds 5, 0 and -1 give 0.
TEST_F(AttendantExpTest, LevelFromExperienceAtTheBoundaries)
{
    struct Case {
        int kind;
        int exp;
        int level;
    };
    const Case cases[] = {
        {1, -5, 1}, {1, 0, 1}, {1, 1, 2}, {1, 100, 2}, {1, 101, 3}, {1, 250, 3}, {1, 251, 3}, {1, 999, 3},
        {1, 1000, 0}, {2, 31, 2}, {3, 22, 3}, {4, 10, 1}, {4, 12, 3}, {5, 0, 0}, {0, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_Exp->GetAttendantLevelByInfo(c.kind, c.exp), c.level) << "kind " << c.kind << " exp " << c.exp;
    }
}

// Reads a kind's exp at the first row of a level: level 3, kind 1 is 250, not the later 999. Kind
// 5 reads the S column here, unlike the level lookup. Unknown kinds or levels give 0.
TEST_F(AttendantExpTest, ExperienceOfALevelReadsTheFirstRowOfThatLevel)
{
    struct Case {
        int level;
        int kind;
        int64_t exp;
    };
    const Case cases[] = {{3, 1, 250}, {3, 2, 32}, {3, 3, 22}, {3, 4, 12}, {3, 5, 42},
                          {3, 6, 0},   {3, 0, 0},  {9, 1, 0},  {9, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_Exp->GetAttendantExpByInfo(c.level, c.kind), c.exp) << "level " << c.level << " kind " << c.kind;
    }
    EXPECT_EQ(m_Exp->GetItemCount(), 4u) << "rows of the same level all stay";
    // Id 3 gives the row whose Ding column holds 250.
    EXPECT_EQ(m_Exp->GetAttendantExpDataById(3)->mDingExp, 250);
    EXPECT_EQ(m_Exp->GetAttendantExpDataById(5), nullptr);
}

// Two rows share grow type 1 and level 5, and the lookup returns id 4, which comes later in the
// file but is smaller.
TEST_F(CardTablesTest, CoefficientTableHasNoIgnoredColumn)
{
    // id, grow type, level, name, info, each, all: the smaller id wins.
    auto coefficients = Load<UpGradeCoefficientDataManager>(
        "upgradecoefficient.txt", {{"9", "1", "5", "n", "i", "1.0", "9.0"}, {"4", "1", "5", "n", "i", "1.0", "4.0"}});
    const UpGradeCoefficientData* row = coefficients->GetUpGradeCoefficientDataByGrowUpAndLevel(1, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mId, 4);
    EXPECT_EQ(coefficients->GetUpGradeCoefficientDataByGrowUpAndLevel(2, 5), nullptr);
    EXPECT_EQ(coefficients->GetUpGradeCoefficientData(), nullptr);

    // The first column is read as the id here, so leaving it empty fails the load.
    Load<UpGradeCoefficientDataManager>("upgradecoefficient.txt", {{"", "1", "5", "n", "i", "1.0", "9.0"}}, false);
}

// Column 2 is the id (10). Column 12 holds 263, which is 256 + 7, so only 7 is stored.
TEST_F(CardTablesTest, ByteColumnKeepsTheLowEightBits)
{
    auto effects = Load<SkillEffectTemplateDataManager>("skilleffecttemplate.txt",
                                                        {With(With(Cols(24), 2, "10"), 12, "263")});
    ASSERT_NE(effects->GetSkillEffectTemplateDataById(10), nullptr);
    EXPECT_EQ(effects->GetSkillEffectTemplateDataById(10)->mEffect1IsAnimation, 7);
    EXPECT_EQ(effects->GetSkillEffectTemplateDataById(11), nullptr);
}

} // namespace
