// Every content table: a row of exactly its column count loads, one column
// fewer fails the load with a log line naming the table, and loading,
// reloading and destroying the rows leaves nothing behind.

#include "GameTableFixture.h"

#include "AttendantExpDataManager.h"
#include "BattleTemplateDataManager.h"
#include "BuffEffectTemplateDataManager.h"
#include "CardSkillDataManager.h"
#include "CardTemplateDataManager.h"
#include "ClimbTowerTemplateDataManager.h"
#include "DBTableRegistry.h"
#include "EnlargeBagTemplateDataManager.h"
#include "EquipJingLianCostDataManager.h"
#include "EquipLevelUpCostDataManager.h"
#include "EquipTemplateDataManager.h"
#include "EquipZhuLingExpDataManager.h"
#include "FormationDataManager.h"
#include "FormationSettingDataManager.h"
#include "GrowthFundDataManager.h"
#include "ItemDataManager.h"
#include "JingMaiDataManager.h"
#include "LotteryRewardPreviewDataManager.h"
#include "MissionCostDataManager.h"
#include "MissionDataManager.h"
#include "MoneyTreeGetMoneyDataManager.h"
#include "MoneyTreeUseCostDataManager.h"
#include "MonsterArrayDataManager.h"
#include "PieceTemplateDataManager.h"
#include "RarityDataManager.h"
#include "RewardBagLevelDataManager.h"
#include "RewardBagLoginDataManager.h"
#include "RewardBagSignDataManager.h"
#include "SceneRewardTemplateDataManager.h"
#include "SkillEffectTemplateDataManager.h"
#include "SkillExpDataManager.h"
#include "StoryAttackInfoDataManager.h"
#include "StoryBattleDataManager.h"
#include "StoryBattleInfoDataManager.h"
#include "StoryBufferInfoDataManager.h"
#include "StrengthenCostDataManager.h"
#include "UpGradeCoefficientDataManager.h"
#include "VIPPackageDataManager.h"
#include "WuLinPuAchievementDataManager.h"
#include "WuLinPuAttributeDataManager.h"
#include "WuLinPuDataManager.h"
#include "WuLinPuExpDataManager.h"
#include "YuanTemplateDataManager.h"

namespace {

using game_test::Cols;
using game_test::GameTableTest;

struct TableShape {
    // File name under resource/data/, used to write the rows and in the name of a table read from
    // file.
    const char* file;
    // Name reported when the table is created with its first flag true.
    const char* dbName;
    // Exact number of columns every row must have.
    size_t columns;
    // Factory for the manager. The first flag selects the source whose name is reported; the
    // second is false in every call here.
    IDataManager* (*create)(bool, bool);
};

// One entry per content table. The database name does not always follow the file name, as
// equip_zhuling_exp.txt and equipzhulingexp show.
const TableShape kShapes[] = {
    {"cardtemplate.txt", "cardtemplate", 106, &CreateDBTable<CardTemplateDataManager>},
    {"rarity.txt", "rarity", 8, &CreateDBTable<RarityDataManager>},
    {"attendantexp.txt", "attendantexp", 8, &CreateDBTable<AttendantExpDataManager>},
    {"skillexp.txt", "skillexp", 4, &CreateDBTable<SkillExpDataManager>},
    {"upgradecoefficient.txt", "upgradecoefficient", 7, &CreateDBTable<UpGradeCoefficientDataManager>},
    {"strengthencost.txt", "strengthencost", 3, &CreateDBTable<StrengthenCostDataManager>},
    {"jingmaidata.txt", "jingmaidata", 25, &CreateDBTable<JingMaiDataManager>},
    {"skilltemplate2.txt", "skilltemplate2", 54, &CreateDBTable<CardSkillDataManager>},
    {"skilleffecttemplate.txt", "skilleffecttemplate", 24, &CreateDBTable<SkillEffectTemplateDataManager>},
    {"buffeffecttemplate.txt", "buffeffecttemplate", 20, &CreateDBTable<BuffEffectTemplateDataManager>},
    {"battletemplate.txt", "battletemplate", 8, &CreateDBTable<BattleTemplateDataManager>},
    {"monsterarray.txt", "monsterarray", 14, &CreateDBTable<MonsterArrayDataManager>},
    {"formation.txt", "formation", 15, &CreateDBTable<FormationDataManager>},
    {"formationsetting.txt", "formationsetting", 15, &CreateDBTable<FormationSettingDataManager>},
    {"guanka.txt", "guanka", 76, &CreateDBTable<MissionDataManager>},
    {"reset_guanka_cost.txt", "reset_guanka_cost", 3, &CreateDBTable<MissionCostDataManager>},
    {"scene_reward.txt", "scene_reward", 43, &CreateDBTable<SceneRewardTemplateDataManager>},
    {"fubenshilian.txt", "fubenshilian", 31, &CreateDBTable<ClimbTowerTemplateDataManager>},
    {"storybattleinfo.txt", "storybattleinfo", 10, &CreateDBTable<StoryBattleInfoDataManager>},
    {"storyattackinfo.txt", "storyattackinfo", 12, &CreateDBTable<StoryAttackInfoDataManager>},
    {"storybufferinfo.txt", "storybufferinfo", 7, &CreateDBTable<StoryBufferInfoDataManager>},
    {"storybattle.txt", "storybattle", 8, &CreateDBTable<StoryBattleDataManager>},
    {"item.txt", "item", 28, &CreateDBTable<ItemDataManager>},
    {"piece.txt", "piece", 21, &CreateDBTable<PieceTemplateDataManager>},
    {"equip.txt", "equip", 108, &CreateDBTable<EquipTemplateDataManager>},
    {"yuan.txt", "yuan", 34, &CreateDBTable<YuanTemplateDataManager>},
    {"equiplevelupcost.txt", "equiplevelupcost", 5, &CreateDBTable<EquipLevelUpCostDataManager>},
    {"equip_zhuling_exp.txt", "equipzhulingexp", 5, &CreateDBTable<EquipZhuLingExpDataManager>},
    {"equip_jinglian_cost.txt", "equipjingliancost", 13, &CreateDBTable<EquipJingLianCostDataManager>},
    {"global_bag.txt", "global_bag", 6, &CreateDBTable<EnlargeBagTemplateDataManager>},
    {"money_tree_use_cost.txt", "moneytreeusecost", 3, &CreateDBTable<MoneyTreeUseCostDataManager>},
    {"money_tree_get_yinliang.txt", "moneytreegetmoney", 3, &CreateDBTable<MoneyTreeGetMoneyDataManager>},
    {"rewardbagleveldata.txt", "rewardbagleveldata", 21, &CreateDBTable<RewardBagLevelDataManager>},
    {"rewardbaglogindata.txt", "rewardbaglogindata", 21, &CreateDBTable<RewardBagLoginDataManager>},
    {"rewardbagsigndata.txt", "rewardbagsigndata", 21, &CreateDBTable<RewardBagSignDataManager>},
    {"vippackage.txt", "vippackage", 6, &CreateDBTable<VIPPackageDataManager>},
    {"growthfunddata.txt", "growthfunddata", 4, &CreateDBTable<GrowthFundDataManager>},
    {"lottery_reward_preview.txt", "lotteryrewardpreview", 5, &CreateDBTable<LotteryRewardPreviewDataManager>},
    {"wulinpu.txt", "wulinpu", 13, &CreateDBTable<WuLinPuDataManager>},
    {"wulinpuexp.txt", "wulinpuexp", 7, &CreateDBTable<WuLinPuExpDataManager>},
    {"wulinpuattribute.txt", "wulinpuattribute", 14, &CreateDBTable<WuLinPuAttributeDataManager>},
    {"wulinpuachievement.txt", "wulinpuachievement", 10, &CreateDBTable<WuLinPuAchievementDataManager>},
};

class TableShapeTest : public GameTableTest
{
};

TEST_F(TableShapeTest, NamesFollowTheSourceOfTheTable)
{
    for (const TableShape& shape : kShapes) {
        // Both managers are owned by unique_ptr, so each is deleted at the end of its loop pass.
        std::unique_ptr<IDataManager> fromFile(shape.create(false, false));
        std::unique_ptr<IDataManager> fromDB(shape.create(true, false));
        EXPECT_EQ(fromFile->GetName(), std::string("resource/data/") + shape.file);
        EXPECT_EQ(fromDB->GetName(), shape.dbName);
    }
}

TEST_F(TableShapeTest, ExactColumnCountLoadsAndOneFewerFails)
{
    for (const TableShape& shape : kShapes) {
        SCOPED_TRACE(shape.file);
        // The file is written before the manager is created, and Init reads it.
        WriteRows(shape.file, {Cols(shape.columns)});
        std::unique_ptr<IDataManager> manager(shape.create(false, false));
        ASSERT_TRUE(manager->Init());
        // A single row of filler columns is enough to give a nonzero size.
        EXPECT_GT(manager->GetSize(), 0u);

        // Clearing the log first means the check below sees only lines from the failing load.
        Logs().clear();
        // A full row followed by a row one column short fails the whole load, not only the short
        // row.
        WriteRows(shape.file, {Cols(shape.columns), Cols(shape.columns - 1)});
        std::unique_ptr<IDataManager> shorter(shape.create(false, false));
        EXPECT_FALSE(shorter->Init());
        // The log line must contain the full path of the table file.
        EXPECT_TRUE(Logged(std::string("resource/data/") + shape.file)) << "no log line names the table";
    }
}

TEST_F(TableShapeTest, EmptyColumnFailsTheLoad)
{
    for (const TableShape& shape : kShapes) {
        SCOPED_TRACE(shape.file);
        // The second column is the first one kept (or checked) in every table.
        WriteRows(shape.file, {game_test::With(Cols(shape.columns), 2, "")});
        std::unique_ptr<IDataManager> manager(shape.create(false, false));
        EXPECT_FALSE(manager->Init());
    }
}

TEST_F(TableShapeTest, ReloadAndDestroyReleaseEveryRowOnce)
{
    for (const TableShape& shape : kShapes) {
        SCOPED_TRACE(shape.file);
        // Three rows, two of them with the same keys, so that dropped
        // duplicates and shared indexes are released too.
        WriteRows(shape.file, {Cols(shape.columns), Cols(shape.columns), Cols(shape.columns, "2")});
        std::unique_ptr<IDataManager> manager(shape.create(false, false));
        ASSERT_TRUE(manager->Init());
        // The size after the first load is the reference, and Reload must give the same size, so
        // old rows do not stay alongside the new ones.
        const unsigned size = manager->GetSize();
        ASSERT_TRUE(manager->Reload());
        EXPECT_EQ(manager->GetSize(), size);
        // Destroy brings the size to 0, and Init on the same object loads the same rows again, so
        // a destroyed manager can be reused.
        manager->Destroy();
        EXPECT_EQ(manager->GetSize(), 0u);
        ASSERT_TRUE(manager->Init());
        EXPECT_EQ(manager->GetSize(), size);
    }
}

} // namespace
