// Bag enlargement keys, money tree, reward bags, VIP packages, growth fund,
// lottery preview groups, the roster tables, and the widths of text columns.

#include "GameTableFixture.h"

#include <cstring>
#include <functional>

#include "CardSkillDataManager.h"
#include "EnlargeBagTemplateDataManager.h"
#include "GrowthFundDataManager.h"
#include "JingMaiDataManager.h"
#include "LotteryRewardPreviewDataManager.h"
#include "MoneyTreeGetMoneyDataManager.h"
#include "MoneyTreeUseCostDataManager.h"
#include "RewardBagLevelDataManager.h"
#include "RewardBagLoginDataManager.h"
#include "RewardBagSignDataManager.h"
#include "VIPPackageDataManager.h"
#include "WuLinPuAchievementDataManager.h"
#include "WuLinPuAttributeDataManager.h"
#include "WuLinPuDataManager.h"
#include "WuLinPuExpDataManager.h"

namespace {

using game_test::Cols;
using game_test::GameTableTest;
using game_test::With;

class RewardTablesTest : public GameTableTest
{
};

std::vector<std::string> BagRow(int type, int capacity, int cost)
{
    // Six columns: a row id, the bag kind, a text, the capacity, a 0 and the cost.
    return {"1", std::to_string(type), "step", std::to_string(capacity), "0", std::to_string(cost)};
}

TEST_F(RewardTablesTest, BagStepsAreKeyedByKindAndCapacity)
{
    auto bags = Load<EnlargeBagTemplateDataManager>(
        "global_bag.txt", {BagRow(2, 60, 10), BagRow(2, 60, 20), BagRow(1, 1060, 30), BagRow(6, 50, 40)});
    EXPECT_EQ(bags->GetItemCount(), 2u) << "the duplicate and the colliding key are dropped";
    ASSERT_NE(bags->GetEnlargeBagTemplateDataById(2060), nullptr);
    // Of the rows keyed 2060, the first, with cost 10, is the one kept.
    EXPECT_EQ(bags->GetEnlargeBagTemplateDataById(2060)->cost, 10);
    EXPECT_EQ(bags->GetEnlargeBagTemplateDataById(6050)->cost, 40);
    // Capacity 70 was never listed, so key 2070 finds nothing.
    EXPECT_EQ(bags->GetEnlargeBagTemplateDataById(2070), nullptr);

    // Keys of absurd kinds wrap instead of overflowing.
    auto huge = Load<EnlargeBagTemplateDataManager>("global_bag.txt", {BagRow(2147483, 2147483647, 1)});
    EXPECT_EQ(huge->GetItemCount(), 1u);
}

TEST_F(RewardTablesTest, MoneyTreeLookupsAreExact)
{
    auto yields = Load<MoneyTreeGetMoneyDataManager>("money_tree_get_yinliang.txt",
                                                     {{"1", "10", "2000"}, {"2", "20", "3000"}});
    EXPECT_EQ(yields->GetMoneyByLevel(10)->money, 2000);
    // Level 15 falls between the listed levels 10 and 20 and finds nothing; no nearest row is
    // chosen.
    EXPECT_EQ(yields->GetMoneyByLevel(15), nullptr);
    auto costs = Load<MoneyTreeUseCostDataManager>("money_tree_use_cost.txt", {{"1", "1", "0"}, {"2", "2", "10"}});
    EXPECT_EQ(costs->GetCostByUseTime(2)->cost, 10);
    EXPECT_EQ(costs->GetCostByUseTime(3), nullptr);
}

TEST_F(RewardTablesTest, RewardBagsCountRowsAfterDuplicatesAreDropped)
{
    // Each bag row has 21 columns, its id in column 2 and a 60-character first reward name in
    // column 5.
    auto bag = [](int id) { return With(With(Cols(21), 2, std::to_string(id)), 5, std::string(60, 'n')); };
    const std::vector<std::vector<std::string>> rows = {bag(1), bag(2), bag(2), bag(3)};
    auto level = Load<RewardBagLevelDataManager>("rewardbagleveldata.txt", rows);
    auto login = Load<RewardBagLoginDataManager>("rewardbaglogindata.txt", rows);
    auto sign = Load<RewardBagSignDataManager>("rewardbagsigndata.txt", rows);
    // Ids 1, 2, 2 and 3 give three rows in each table, because the second id 2 is dropped.
    EXPECT_EQ(level->GetItemSize(), 3u);
    EXPECT_EQ(login->GetItemSize(), 3u);
    EXPECT_EQ(sign->GetItemSize(), 3u);
    // The 60-character name is stored as its first 49 characters.
    EXPECT_EQ(level->GetItemDataById(2)->rewardName1, std::string(49, 'n'));
    EXPECT_EQ(sign->GetItemDataById(4), nullptr);
    // The static instance is the login manager loaded last.
    EXPECT_EQ(RewardBagLoginDataManager::Lua_GetInstance(), login.get());
}

// Columns 4 to 21 are six (id, name, count) triples; every column of the row
// lands in its own field, the same way in the three bag tables.
template <class Row>
void ExpectRewardBagRow(const Row& row, int condition)
{
    // Column 3 holds 3, and each table stores it in its own condition field.
    EXPECT_EQ(condition, 3);
    // All three row types convert to the shared reward fields, so one check serves them all.
    const RewardBagRewards& r = row;
    const int ids[6] = {r.rewardId1, r.rewardId2, r.rewardId3, r.rewardId4, r.rewardId5, r.rewardId6};
    const std::string* names[6] = {&r.rewardName1, &r.rewardName2, &r.rewardName3,
                                   &r.rewardName4, &r.rewardName5, &r.rewardName6};
    const int counts[6] = {r.rewardCount1, r.rewardCount2, r.rewardCount3,
                           r.rewardCount4, r.rewardCount5, r.rewardCount6};
    for (int i = 0; i < 6; ++i) {
        // Reward i, counting from 0, takes its id from column 4 + 3i, its name from 5 + 3i and its
        // count from 6 + 3i, so reward 6 ends at column 21.
        EXPECT_EQ(ids[i], 4 + 3 * i) << "reward " << i + 1;
        EXPECT_EQ(*names[i], "name" + std::to_string(5 + 3 * i)) << "reward " << i + 1;
        EXPECT_EQ(counts[i], 6 + 3 * i) << "reward " << i + 1;
    }
}

TEST_F(RewardTablesTest, RewardBagColumnsLandInTheirFields)
{
    std::vector<std::string> row = Cols(21);
    // Each column holds its own number, so a misplaced field shows where it came from. Column 1
    // keeps the filler.
    for (size_t column = 2; column <= 21; ++column) {
        // Name columns are 5, 8, 11, 14, 17 and 20, and they get a "name" prefix because they hold
        // texts.
        const bool name = column >= 5 && (column - 5) % 3 == 0;
        row = With(row, column, (name ? "name" : "") + std::to_string(column));
    }
    auto level = Load<RewardBagLevelDataManager>("rewardbagleveldata.txt", {row});
    auto login = Load<RewardBagLoginDataManager>("rewardbaglogindata.txt", {row});
    auto sign = Load<RewardBagSignDataManager>("rewardbagsigndata.txt", {row});
    // Column 2 holds 2, which becomes the row id.
    ASSERT_NE(level->GetItemDataById(2), nullptr);
    ASSERT_NE(login->GetItemDataById(2), nullptr);
    ASSERT_NE(sign->GetItemDataById(2), nullptr);
    ExpectRewardBagRow(*level->GetItemDataById(2), level->GetItemDataById(2)->needLevel);
    ExpectRewardBagRow(*login->GetItemDataById(2), login->GetItemDataById(2)->needDay);
    ExpectRewardBagRow(*sign->GetItemDataById(2), sign->GetItemDataById(2)->needSignDay);

    // Every reward column is required, the names included.
    Load<RewardBagSignDataManager>("rewardbagsigndata.txt", {With(row, 20, "")}, false);
    // Dropping the last column leaves 20 columns, one short of the 21 a row needs.
    Load<RewardBagSignDataManager>("rewardbagsigndata.txt", {std::vector<std::string>(row.begin(), row.end() - 1)},
                                   false);
}

TEST_F(RewardTablesTest, LotteryPreviewGroupsKeepFileOrder)
{
    // Rows hold an id, a group, a text, the reward item and a text. Group 5 gets two rows and
    // group 3 gets one.
    auto lottery = Load<LotteryRewardPreviewDataManager>(
        "lottery_reward_preview.txt",
        {{"1", "5", "t", "501", "t"}, {"2", "3", "t", "301", "t"}, {"3", "5", "t", "502", "t"}});
    // The second argument indexes a group in file order, so group 5 holds 501 and then 502.
    EXPECT_EQ(lottery->GetLotteryRewardPreviewData(5, 1)->rewardItemId, 502);
    EXPECT_EQ(lottery->GetLotteryRewardPreviewData(5, 0)->rewardItemId, 501);
    // Index 2 is past the two rows of group 5, and group 4 below has no rows at all.
    EXPECT_EQ(lottery->GetLotteryRewardPreviewData(5, 2), nullptr);
    EXPECT_EQ(lottery->GetLotteryRewardPreviewData(3, 0)->rewardItemId, 301);
    EXPECT_EQ(lottery->GetLotteryRewardPreviewData(4, 0), nullptr);
    // Three rows are loaded, but the size counts two rows, one each for groups 5 and 3.
    EXPECT_EQ(lottery->GetSize(), 2 * sizeof(LotteryRewardPreviewData)) << "one row per group";
}

TEST_F(RewardTablesTest, GrowthFundAndRosterLookups)
{
    auto fund = Load<GrowthFundDataManager>("growthfunddata.txt", {{"1", "1", "10", "100"}, {"2", "2", "20", "200"}});
    EXPECT_EQ(fund->GetItemSize(), 2u);
    // The fund reward comes from column 4.
    EXPECT_EQ(fund->GetItemDataById(2)->growplanRewardYuan, 200);

    auto exp = Load<WuLinPuExpDataManager>(
        "wulinpuexp.txt", {{"1", "1", "d", "2", "100", "5", "1"}, {"2", "1", "d", "2", "999", "5", "1"}});
    EXPECT_EQ(exp->GetWuLinPuExpData(1, 2)->mExpNeed, 100);
    EXPECT_EQ(exp->GetWuLinPuExpData(2, 2), nullptr);

    // The filler reads as 1, so the row is found under (1, 1), and column 6 gives the added attack
    // of 25.
    auto attributes = Load<WuLinPuAttributeDataManager>("wulinpuattribute.txt", {With(Cols(14), 6, "25")});
    EXPECT_EQ(attributes->GetWuLinPuAttributeData(1, 1)->mAttackAdded, 25);
    EXPECT_EQ(attributes->GetWuLinPuAttributeData(1, 2), nullptr);

    // Column 2 sets the hero id to 3, while an all-filler achievement row has id 1.
    auto heroes = Load<WuLinPuDataManager>("wulinpu.txt", {With(Cols(13), 2, "3")});
    EXPECT_NE(heroes->GetWuLinPuDataById(3), nullptr);
    auto achievements = Load<WuLinPuAchievementDataManager>("wulinpuachievement.txt", {Cols(10)});
    EXPECT_NE(achievements->GetWuLinPuAchievementDataById(1), nullptr);
    EXPECT_EQ(achievements->GetWuLinPuAchievementDataById(2), nullptr);
}

TEST_F(RewardTablesTest, TextColumnsAreCutToTheirWidth)
{
    struct Case {
        const char* file;
        size_t columns;
        size_t column;
        size_t kept;
        std::function<size_t(const std::vector<std::string>&)> stored;  // loads the row, the stored length
    };
    // 700 characters is longer than any of the kept lengths below.
    const std::string longText(700, 'x');
    // Each case gives the row width, the text column and the length kept: 511, 99, 31 or 63
    // characters out of 700.
    const Case cases[] = {
        {"skilltemplate2.txt", 54, 4, 511,
         [this](const std::vector<std::string>& row) {
             auto skills = Load<CardSkillDataManager>("skilltemplate2.txt", {row});
             return std::strlen(skills->GetCardSkillDataById(1)->comment);
         }},
        {"vippackage.txt", 6, 4, 511,
         [this](const std::vector<std::string>& row) {
             auto packages = Load<VIPPackageDataManager>("vippackage.txt", {row});
             return std::strlen(packages->GetVIPPackageById(1)->mPackageDescription);
         }},
        {"jingmaidata.txt", 25, 7, 99,
         [this](const std::vector<std::string>& row) {
             auto steps = Load<JingMaiDataManager>("jingmaidata.txt", {row});
             // The step comment is a std::string, yet it is cut to 99 characters like the char
             // arrays.
             return steps->GetItemDataById(1)->jingMaiComment.size();
         }},
        {"wulinpu.txt", 13, 3, 31,
         [this](const std::vector<std::string>& row) {
             auto heroes = Load<WuLinPuDataManager>("wulinpu.txt", {row});
             return std::strlen(heroes->GetWuLinPuDataById(1)->mHeroName);
         }},
        {"wulinpuachievement.txt", 10, 3, 63,
         [this](const std::vector<std::string>& row) {
             auto achievements = Load<WuLinPuAchievementDataManager>("wulinpuachievement.txt", {row});
             return std::strlen(achievements->GetWuLinPuAchievementDataById(1)->mAchiName);
         }},
    };
    for (const Case& c : cases) {
        // The long text goes into one column of an otherwise filler row, and the case's lambda
        // loads that row and reports the stored length.
        EXPECT_EQ(c.stored(With(Cols(c.columns), c.column, longText)), c.kept) << c.file;
    }
}

} // namespace
