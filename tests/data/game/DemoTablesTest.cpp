// The demo resources: every content table loads through DBSystem in its
// place of the load order, from the text files and from the table database,
// the demo rows refer to each other consistently, and one malformed row in
// any content table stops the start-up naming that table.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../../core/table/TableTestSupport.h"
#include "CardSkillDataManager.h"
#include "CardTemplateDataManager.h"
#include "ClimbTowerTemplateDataManager.h"
#include "DBSystem.h"
#include "EquipTemplateDataManager.h"
#include "FormationDataManager.h"
#include "FormationSettingDataManager.h"
#include "ItemDataManager.h"
#include "LotteryRewardPreviewDataManager.h"
#include "MissionDataManager.h"
#include "MonsterArrayDataManager.h"
#include "PieceTemplateDataManager.h"
#include "SceneRewardTemplateDataManager.h"
#include "SkillEffectTemplateDataManager.h"
#include "StoryAttackInfoDataManager.h"
#include "StoryBattleInfoDataManager.h"
#include "WuLinPuDataManager.h"
#include "YuanTemplateDataManager.h"

namespace fs = std::filesystem;

namespace {

// The content tables by class stem, with their text files.
const std::pair<const char*, const char*> kContentTables[] = {
    {"Item", "item.txt"},
    {"MonsterArray", "monsterarray.txt"},
    {"CardTemplate", "cardtemplate.txt"},
    {"BattleTemplate", "battletemplate.txt"},
    {"SkillExp", "skillexp.txt"},
    {"Rarity", "rarity.txt"},
    {"UpGradeCoefficient", "upgradecoefficient.txt"},
    {"CardSkill", "skilltemplate2.txt"},
    {"Formation", "formation.txt"},
    {"StrengthenCost", "strengthencost.txt"},
    {"FormationSetting", "formationsetting.txt"},
    {"Mission", "guanka.txt"},
    {"SkillEffectTemplate", "skilleffecttemplate.txt"},
    {"BuffEffectTemplate", "buffeffecttemplate.txt"},
    {"VIPPackage", "vippackage.txt"},
    {"AttendantExp", "attendantexp.txt"},
    {"PieceTemplate", "piece.txt"},
    {"EquipTemplate", "equip.txt"},
    {"YuanTemplate", "yuan.txt"},
    {"EquipLevelUpCost", "equiplevelupcost.txt"},
    {"EnlargeBagTemplate", "global_bag.txt"},
    {"MoneyTreeUseCost", "money_tree_use_cost.txt"},
    {"MoneyTreeGetMoney", "money_tree_get_yinliang.txt"},
    {"EquipZhuLingExp", "equip_zhuling_exp.txt"},
    {"JingMai", "jingmaidata.txt"},
    {"EquipJingLianCost", "equip_jinglian_cost.txt"},
    {"SceneRewardTemplate", "scene_reward.txt"},
    {"StoryBattle", "storybattle.txt"},
    {"StoryBufferInfo", "storybufferinfo.txt"},
    {"StoryAttackInfo", "storyattackinfo.txt"},
    {"StoryBattleInfo", "storybattleinfo.txt"},
    {"RewardBagLevel", "rewardbagleveldata.txt"},
    {"RewardBagLogin", "rewardbaglogindata.txt"},
    {"LotteryRewardPreview", "lottery_reward_preview.txt"},
    {"GrowthFund", "growthfunddata.txt"},
    {"RewardBagSign", "rewardbagsigndata.txt"},
    {"MissionCost", "reset_guanka_cost.txt"},
    {"ClimbTowerTemplate", "fubenshilian.txt"},
    {"WuLinPu", "wulinpu.txt"},
    {"WuLinPuAchievement", "wulinpuachievement.txt"},
    {"WuLinPuAttribute", "wulinpuattribute.txt"},
    {"WuLinPuExp", "wulinpuexp.txt"},
};

// The loaded manager of a content table, found by its file name.
IDataManager* ManagerOf(const DBSystem& db, const std::string& file)
{
    // Linear scan in load order. A text-loaded manager is named "resource/data/" plus its file,
    // and nullptr is returned when no manager matches.
    for (IDataManager* manager : db.GetDataManagers()) {
        if (manager->GetName() == "resource/data/" + file) {
            return manager;
        }
    }
    return nullptr;
}

void CopyDemoResources(const std::string& to)
{
    // Copies the whole demo resource tree so a test can change its files without touching the
    // shared demo copy.
    fs::copy(table_test::DemoResources() + "/resource", to + "/resource", fs::copy_options::recursive);
}

class DemoTablesTest : public ::testing::Test
{
protected:
    // Gathers the log lines the tests check with Contains and reset with Clear.
    table_test::LogWatch log;
};

// Loads the demo set from text and checks that each content table is present, has rows, and sits
// after the previous table of kContentTables in the load order.
TEST_F(DemoTablesTest, EveryContentTableLoadsInItsPlaceWithRows)
{
    table_test::Settings settings(table_test::DemoResources());
    DBSystem db;
    ASSERT_TRUE(db.Init());
    EXPECT_TRUE(log.Contains("Init DBSystem Success, DBSystemSize="));

    std::vector<std::string> order;
    for (IDataManager* manager : db.GetDataManagers()) {
        order.push_back(manager->GetName());
    }
    // Starting at 0 with a strict comparison means the first content table cannot be the first
    // manager loaded.
    size_t last = 0;
    for (const auto& table : kContentTables) {
        SCOPED_TRACE(table.second);
        IDataManager* manager = ManagerOf(db, table.second);
        ASSERT_NE(manager, nullptr);
        EXPECT_GT(manager->GetSize(), 0u) << "the demo table has rows";
        // Each table's index in the load order. The ASSERT above ensures the name is present.
        size_t at = std::find(order.begin(), order.end(), std::string("resource/data/") + table.second) - order.begin();
        EXPECT_GT(at, last) << "content tables load in their fixed order";
        last = at;
    }
    // Destroy also clears the managers' singleton pointers.
    db.Destroy();
    EXPECT_EQ(CardTemplateDataManager::GetSingletonPtr(), nullptr);
}

// Sizes of every loaded table in load order.
std::vector<unsigned> LoadedSizes(const DBSystem& db)
{
    std::vector<unsigned> sizes;
    for (IDataManager* manager : db.GetDataManagers()) {
        sizes.push_back(manager->GetSize());
    }
    return sizes;
}

// The database load must give each table the same size in the same order as the text load.
TEST_F(DemoTablesTest, TableDatabaseGivesTheSameRows)
{
    std::vector<unsigned> fromText;
    {
        table_test::Settings settings(table_test::DemoResources());
        DBSystem db;
        ASSERT_TRUE(db.Init());
        fromText = LoadedSizes(db);
    }
    table_test::TempDir database;
    ASSERT_TRUE(table_test::BuildDatabases(table_test::DemoResources(), database.Path()));
    table_test::Settings settings(database.Path());
    // Switches the loaders from the text files to the built database.
    settings.SetSys("DataLoadFromDB", true);
    DBSystem db;
    ASSERT_TRUE(db.Init());
    EXPECT_EQ(LoadedSizes(db), fromText);
    // Managers loaded from the database are named by the bare table name, not the file path.
    EXPECT_EQ(CardTemplateDataManager::GetSingletonPtr()->GetName(), "cardtemplate");
    EXPECT_STREQ(CardTemplateDataManager::GetSingletonPtr()->GetCardTemplateDataById(1002)->mCardFightName,
                 "fight_1002_13");
}

// Cross-checks the demo rows: every id a row refers to must resolve in the table it belongs to.
TEST_F(DemoTablesTest, DemoRowsReferToEachOther)
{
    table_test::Settings settings(table_test::DemoResources());
    DBSystem db;
    ASSERT_TRUE(db.Init());
    CardTemplateDataManager* cards = CardTemplateDataManager::GetSingletonPtr();
    CardSkillDataManager* skills = CardSkillDataManager::GetSingletonPtr();
    YuanTemplateDataManager* bonds = YuanTemplateDataManager::GetSingletonPtr();
    ItemDataManager* items = ItemDataManager::GetSingletonPtr();
    PieceTemplateDataManager* pieces = PieceTemplateDataManager::GetSingletonPtr();
    EquipTemplateDataManager* equips = EquipTemplateDataManager::GetSingletonPtr();

    for (const auto& item : cards->GetStore().Items()) {
        const CardTemplateData* card = item.second;
        SCOPED_TRACE(card->mCardId);
        // Each skill id of a card must exist both as a card skill and as a skill effect.
        for (int skill : {card->mSkill1, card->mSkill2, card->mSkill3, card->mInitSkillId}) {
            EXPECT_NE(skills->GetCardSkillDataById(skill), nullptr) << skill;
            EXPECT_NE(SkillEffectTemplateDataManager::GetSingletonPtr()->GetSkillEffectTemplateDataById(skill),
                      nullptr);
        }
        // Bond ids of 0 or less mean no bond. A listed bond must exist and name this card back.
        for (int bond : {card->yuanId1, card->yuanId2, card->yuanId3, card->yuanId4, card->yuanId5, card->yuanId6}) {
            if (bond > 0) {
                ASSERT_NE(bonds->GetYuanTemplateDataById(bond), nullptr) << bond;
                EXPECT_EQ(bonds->GetYuanTemplateDataById(bond)->yuanCardId, card->mCardId);
            }
        }
        if (card->mAfterJinhuaCardId > 0) {
            EXPECT_NE(cards->GetCardTemplateDataById(card->mAfterJinhuaCardId), nullptr);
        }
        EXPECT_NE(items->GetItemById(card->evolveCostItemId1), nullptr);
    }
    EXPECT_NE(cards->GetCardTemplateDataById(1001), nullptr) << "the demo player's figure";
    EXPECT_NE(FormationDataManager::GetSingletonPtr()->GetFormationDataById(3), nullptr)
        << "the formation the test server's login reply names";

    // A piece turns into either a card or an equipment template.
    for (const auto& item : pieces->GetStore().Items()) {
        const int target = item.second->mPieceTargetId;
        EXPECT_TRUE(cards->GetCardTemplateDataById(target) != nullptr || equips->GetEquipTemplateDataById(target) != nullptr)
            << target;
    }
    for (const auto& item : bonds->GetStore().Items()) {
        if (item.second->yuanType == 0) {
            EXPECT_NE(equips->GetEquipTemplateDataById(item.second->yuanNeedEquipId), nullptr);
        }
    }
    // A reward of 0 means no reward. Otherwise it must be an item or a piece.
    for (const auto& item : MissionDataManager::GetSingletonPtr()->GetStore().Items()) {
        const MissionData* stage = item.second;
        for (int reward : {stage->reward_item_id, stage->reward1_item_id, stage->reward3_item_id}) {
            EXPECT_TRUE(reward == 0 || items->GetItemById(reward) != nullptr || pieces->GetPieceTemplateDataById(reward))
                << reward;
        }
    }
    EXPECT_FALSE(MissionDataManager::GetSingletonPtr()->GetMissionByPieceId(600001).empty());
    // Empty grid cells hold 0. Any other cell is a card template id.
    for (const auto& item : MonsterArrayDataManager::GetSingletonPtr()->GetStore().ByGroup()) {
        for (const auto& cells : item.second->mGrid) {
            for (int cell : cells) {
                EXPECT_TRUE(cell == 0 || cards->GetCardTemplateDataById(cell) != nullptr) << cell;
            }
        }
    }
    for (const auto& item : FormationDataManager::GetSingletonPtr()->GetStore().Items()) {
        if (item.first == 3 || item.first == 501 || item.first == 502) {
            EXPECT_NE(FormationSettingDataManager::GetSingletonPtr()->GetFormationSettingDataById(item.first), nullptr);
        }
    }
    for (const auto& item : WuLinPuDataManager::GetSingletonPtr()->GetStore().Items()) {
        EXPECT_NE(cards->GetCardTemplateDataById(item.second->mCardId), nullptr);
    }
    // The story battle's own action uses the figure's template as the hit
    // group offset.
    const auto& actions = StoryBattleInfoDataManager::GetSingletonPtr()->GetStore().Items();
    ASSERT_FALSE(actions.empty());
    // The actions sort by index, so this is the lowest-indexed action, and it must belong to the
    // main attendant.
    const StoryBattleInfoData* first = actions.begin()->second;
    ASSERT_EQ(first->isMainAttendant, 1);
    EXPECT_FALSE(StoryAttackInfoDataManager::GetSingletonPtr()->GetStoryAttackInfoListById(first->attackGroupId + 1001).empty());
    EXPECT_NE(SceneRewardTemplateDataManager::GetSingletonPtr()->GetSceneRewardTemplateDataById(1), nullptr);
    EXPECT_NE(ClimbTowerTemplateDataManager::GetSingletonPtr()->GetClimbTowerTemplateDataById(1), nullptr);
}

// For each content table in turn, a fresh demo copy gets one extra line with an empty second
// column. Init must fail, log that table's path, and not log success.
TEST_F(DemoTablesTest, MalformedRowInAnyContentTableStopsStartUpNamingIt)
{
    for (const auto& table : kContentTables) {
        SCOPED_TRACE(table.second);
        table_test::TempDir root;
        CopyDemoResources(root.Path());
        const std::string path = root / ("resource/data/" + std::string(table.second));
        std::string text = table_test::ReadFile(path);
        // The demo files end their lines with CRLF, so the bad line is appended as a row of its
        // own.
        table_test::WriteFile(path, text + "99\t\tbroken\r\n");
        // Clearing first means the checks below see only this iteration's log lines.
        log.Clear();
        table_test::Settings settings(root.Path());
        DBSystem db;
        EXPECT_FALSE(db.Init());
        EXPECT_TRUE(log.Contains(std::string("Init DBSystem Failed, DBTable=resource/data/") + table.second));
        EXPECT_FALSE(log.Contains("Init DBSystem Success"));
    }
}

} // namespace
