// Battle templates and monster arrays (multimaps, the column-major grid),
// formations, stages with their composite key, reset prices, the tower, and
// the grouped story battle tables.

#include "GameTableFixture.h"

#include "BattleTemplateDataManager.h"
#include "ClimbTowerTemplateDataManager.h"
#include "FormationDataManager.h"
#include "FormationSettingDataManager.h"
#include "LocalPlayerDataManager.h"
#include "MissionCostDataManager.h"
#include "MissionDataManager.h"
#include "MonsterArrayDataManager.h"
#include "StoryAttackInfoDataManager.h"
#include "StoryBattleDataManager.h"
#include "StoryBattleInfoDataManager.h"
#include "StoryBufferInfoDataManager.h"

namespace {

using game_test::Cols;
using game_test::GameTableTest;
using game_test::With;

class BattleStageTablesTest : public GameTableTest
{
};

// Checks that rows sharing an id in column 2 all stay, ordered by ascending id and, within one id,
// by file order. GetSize is the number of stored rows times the record size.
TEST_F(BattleStageTablesTest, BattleTemplatesWithOneIdAllStay)
{
    // Column 2 is the id and column 4 is mValue1. Id 5 comes twice (values 10 and 20), and id 2 is
    // the last line of the file.
    auto battles = Load<BattleTemplateDataManager>(
        "battletemplate.txt", {{"1", "5", "1", "10", "0", "1", "1", "1"}, {"2", "5", "0", "20", "0", "1", "1", "1"},
                               {"3", "2", "0", "30", "0", "1", "1", "1"}});
    // Three records, although two rows share id 5, so no row was dropped.
    EXPECT_EQ(battles->GetSize(), 3 * sizeof(BattleTemplateData));
    const auto& rows = battles->GetStore().Items();
    ASSERT_EQ(rows.count(5), 2u);
    auto range = rows.equal_range(5);
    EXPECT_EQ(range.first->second->mValue1, 10);
    EXPECT_EQ(std::next(range.first)->second->mValue1, 20) << "file order within an id";
    // Id 2 comes first even though its row is last in the file, because the keys are sorted.
    EXPECT_EQ(rows.begin()->first, 2) << "ascending id";
}

// The nine cells from column 6 on fill the 3x3 grid column by column. File cell k (0-based) lands
// in mGrid[k % 3][k / 3]. For example, the value 4 is cell k=3 and ends up in mGrid[0][1].
TEST_F(BattleStageTablesTest, MonsterGridIsReadColumnByColumn)
{
    // Column 2 is the array id (7), column 3 the group id, and columns 6 to 14 the grid cells 1 to
    // 9.
    auto arrays = Load<MonsterArrayDataManager>(
        "monsterarray.txt", {{"1", "7", "1", "0", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    // at() throws if array 7 is absent, which would end the test instead of reading a null row.
    const MonsterArrayData* row = arrays->GetStore().ByArray().at(7);
    const int expected[3][3] = {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(row->mGrid[r][c], expected[r][c]) << r << "," << c;
        }
    }
}

// Two rows with the same array id 7 but groups 1 and 2 are indexed by group and by array. Both
// indexes hold the same row objects.
TEST_F(BattleStageTablesTest, MonsterArraysShareRowsBetweenTheirIndexes)
{
    // The nine zero grid cells are appended after the five leading columns, so each row has 14
    // columns.
    std::vector<std::string> grid = Cols(9, "0");
    std::vector<std::string> first = {"1", "7", "1", "100", "0"};
    std::vector<std::string> second = {"2", "7", "2", "200", "0"};
    first.insert(first.end(), grid.begin(), grid.end());
    second.insert(second.end(), grid.begin(), grid.end());
    auto arrays = Load<MonsterArrayDataManager>("monsterarray.txt", {first, second});
    const MonsterArrayStore& store = arrays->GetStore();
    // The group index keeps both rows.
    EXPECT_EQ(store.ByGroup().size(), 2u);
    // The array index keeps only one row for array 7.
    ASSERT_EQ(store.ByArray().size(), 1u);
    // The kept row is the first one in the file (value 100, group 1).
    EXPECT_EQ(store.ByArray().at(7)->mValue1, 100);
    // The two indexes share the same pointer for that row rather than holding separate copies.
    EXPECT_EQ(store.ByArray().at(7), store.ByGroup().find(1)->second);
    // Size counts both rows, including the one only the group index reaches.
    EXPECT_EQ(arrays->GetSize(), 2 * sizeof(MonsterArrayData));
    // Clearing deletes each row once (the sanitizers catch a second delete).
    arrays->Destroy();
    // The store reference stays usable after Destroy, and its indexes are empty.
    EXPECT_TRUE(store.ByArray().empty());
}

// Column 2 is the formation id, column 3 the goods id 8001, column 4 the name and column 5
// card_num.
std::vector<std::string> FormationRow(int id)
{
    return {"1", std::to_string(id), "8001", "Wedge", "5", "wedge.png", "1", "2", "1", "2", "1", "501", "1", "scene", "n"};
}

TEST_F(BattleStageTablesTest, FormationRowsAndOwnership)
{
    auto formations = Load<FormationDataManager>("formation.txt", {FormationRow(501)});
    ASSERT_NE(formations->GetFormationDataById(501), nullptr);
    EXPECT_EQ(formations->GetFormationDataById(501)->card_num, 5);
    EXPECT_STREQ(formations->GetFormationDataById(501)->name, "Wedge");

    // A name where the goods id is expected fails the load.
    std::vector<std::string> swapped = FormationRow(502);
    // Swapping columns 3 and 4 puts "Wedge" in the numeric goods-id column, and Load expects Init
    // to fail. The failed manager is thrown away, and `formations` is unaffected.
    std::swap(swapped[2], swapped[3]);
    Load<FormationDataManager>("formation.txt", {swapped}, false);

    // The formation manager finds the player constructed below without being handed it. With no
    // player, the check is false.
    EXPECT_FALSE(formations->IsAllFormationdata()) << "no player";
    LocalPlayerDataManager player(false, false);
    std::list<Formation>& owned = player.m_PlayerLoginInfo.formations.allFormations;
    // Owning formations 501 to 508 (eight) is still not enough.
    for (int id = 501; id <= 508; ++id) {
        Formation formation;
        formation.mId = id;
        owned.push_back(formation);
    }
    EXPECT_FALSE(formations->IsAllFormationdata());
    Formation last;
    last.mId = 509;
    // Adding 509 makes the check true. It is inserted in the middle of the list, so its position
    // does not matter.
    owned.insert(std::next(owned.begin(), 3), last);
    EXPECT_TRUE(formations->IsAllFormationdata());
}

// Settings are looked up by formation, row and column. When rows share a key, the first row in
// file order wins. The lookup by formation alone also takes the formation's first row in file
// order, not its smallest row/column.
TEST_F(BattleStageTablesTest, FormationSettingLookupsTakeTheFirstRowInFileOrder)
{
    // Columns 2 to 4 are formation, row and column, and column 10 is zOrderMine. Column 5 takes
    // text, and the rest get "1".
    auto setting = [](int formation, int row, int column, int z) {
        return std::vector<std::string>{"1",   std::to_string(formation), std::to_string(row), std::to_string(column),
                                        "p",   "1",
                                        "1",   "1",
                                        "1",   std::to_string(z),
                                        "1",   "1",
                                        "1",   "1",
                                        "1"};
    };
    auto settings = Load<FormationSettingDataManager>(
        "formationsetting.txt", {setting(502, 1, 1, 1), setting(501, 2, 3, 2), setting(501, 1, 1, 3),
                                 setting(501, 2, 3, 4)});
    // Two rows share (501, 2, 3) with z 2 and 4, and the earlier one (z 2) is returned.
    EXPECT_EQ(settings->GetFormationSettingDataByKeys(501, 2, 3)->zOrderMine, 2);
    EXPECT_EQ(settings->GetFormationSettingDataByKeys(501, 1, 1)->zOrderMine, 3);
    EXPECT_EQ(settings->GetFormationSettingDataByKeys(501, 3, 3), nullptr);
    // Formation 501's first row in the file is (2, 3) with z 2, not (1, 1) with z 3.
    EXPECT_EQ(settings->GetFormationSettingDataById(501)->zOrderMine, 2);
    EXPECT_EQ(settings->GetFormationSettingDataById(503), nullptr);
}

// A stage row: stage, map, and the item id of possible reward slot
// `slot` (0: the fixed reward).
std::vector<std::string> StageRow(int stage, int map, int slot = -1, int item = 0)
{
    // Starts from 76 zero columns, with the stage in column 2 and the map in column 3.
    std::vector<std::string> row = With(With(Cols(76, "0"), 2, std::to_string(stage)), 3, std::to_string(map));
    // Columns 4, 6 and 8 are text columns.
    for (int column : {4, 6, 8}) {
        row = With(row, column, "text");
    }
    // Each reward slot n has its item id in column 4n+6 and a text column right after it at 4n+7,
    // so the text columns are 11, 15, ..., 47.
    for (int n = 1; n <= 10; ++n) {
        row = With(row, 4 * n + 7, "text");
    }
    if (slot == 0) {
        row = With(row, 7, std::to_string(item));
    } else if (slot > 0) {
        // Slot 3 puts the item in column 18, and slot 10 in column 46.
        row = With(row, 4 * slot + 6, std::to_string(item));
    }
    return row;
}

// The stage key matches map × 100 + stage. Both (stage 7, map 3) and (stage 107, map 2) give 307.
// The later colliding row is dropped, but it still counts toward its map.
TEST_F(BattleStageTablesTest, StageKeyCollisionKeepsTheFirstRowAndStillCountsTheMap)
{
    auto stages = Load<MissionDataManager>("guanka.txt", {StageRow(7, 3), StageRow(107, 2), StageRow(1, 2)});
    ASSERT_NE(stages->GetMissionDataById(307), nullptr);
    EXPECT_EQ(stages->GetMissionDataById(307)->map_id, 3);
    // Keys 307 and 201 remain, so there are two items.
    EXPECT_EQ(stages->GetItemCount(), 2u);
    // Map 2 counts both its rows, including the dropped 107.
    EXPECT_EQ(stages->GetMissionCountByMapId(2), 2);
    EXPECT_EQ(stages->GetMissionCountByMapId(3), 1);
    EXPECT_EQ(stages->GetMissionCountByMapId(9), 0);

    // Without the reset on reload, map 2 would report 4.
    ASSERT_TRUE(stages->Reload());
    EXPECT_EQ(stages->GetMissionCountByMapId(2), 2) << "the counts start again on a reload";
}

// GetMissionByPieceId joins ":map,stage:" for each stage whose numbered reward slots give the
// piece. A stage that gives the piece only as the fixed reward (slot 0, stage 3) is left out. Slot
// 10 is included. The pieces come in key order: 102, 104 and 405, although 405 is first in the
// file.
TEST_F(BattleStageTablesTest, StagesThatGiveAPiece)
{
    auto stages = Load<MissionDataManager>("guanka.txt", {StageRow(5, 4, 3, 600123), StageRow(2, 1, 3, 600123),
                                                          StageRow(3, 1, 0, 600123), StageRow(4, 1, 10, 600123),
                                                          StageRow(6, 1, 1, 600999)});
    EXPECT_EQ(stages->GetMissionByPieceId(600123), ":1,2::1,4::4,5:");
    EXPECT_EQ(stages->GetMissionByPieceId(600999), ":1,6:");
    // A piece no stage gives yields an empty string.
    EXPECT_EQ(stages->GetMissionByPieceId(1), "");
}

// Column 2 is the id i, and column 3 the price "i.5".
TEST_F(BattleStageTablesTest, ResetPriceFallsBackToTheRowOfTheRowCount)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 5; ++i) {
        rows.push_back({"1", std::to_string(i), std::to_string(i) + ".5"});
    }
    auto costs = Load<MissionCostDataManager>("reset_guanka_cost.txt", rows);
    // Id 3 is listed, so its own row is returned.
    EXPECT_EQ(costs->GetMissionCostById(3)->mRestTimes, 3);
    // Id 9 is missing, so the lookup falls back to the row whose id equals the row count, 5.
    EXPECT_EQ(costs->GetMissionCostById(9)->mRestTimes, 5);

    // Rows 1, 2 and 4 give a row count of 3, and id 3 is not listed, so the fallback finds
    // nothing.
    auto gaps = Load<MissionCostDataManager>("reset_guanka_cost.txt", {rows[0], rows[1], rows[3]});
    EXPECT_EQ(gaps->GetMissionCostById(9), nullptr) << "neither 9 nor the row count 3 is listed";
}

// Rows are keyed by the floor in column 5. Column 2 holds the battle place id. Two rows share
// floor 12, and the first (7001) is kept.
TEST_F(BattleStageTablesTest, TowerIsKeyedByFloor)
{
    auto tower = Load<ClimbTowerTemplateDataManager>(
        "fubenshilian.txt", {With(With(Cols(31), 2, "7001"), 5, "12"), With(With(Cols(31), 2, "7002"), 5, "12"),
                             With(With(Cols(31), 2, "7003"), 5, "13")});
    EXPECT_EQ(tower->GetItemCount(), 2u);
    EXPECT_EQ(tower->GetClimbTowerTemplateDataById(12)->mBattlePlaceId, 7001);
    // GetClimbTowerTemplateDataByFloorId is given the column-2 value and returns the row carrying
    // it.
    EXPECT_EQ(tower->GetClimbTowerTemplateDataByFloorId(7001)->mFloorId, 12);
    // 7002's row was dropped as a duplicate of floor 12, so nothing carries it.
    EXPECT_EQ(tower->GetClimbTowerTemplateDataByFloorId(7002), nullptr);
    EXPECT_EQ(tower->GetClimbTowerTemplateDataByFloorId(7003)->mFloorId, 13);
    // The overload without an argument returns null here.
    EXPECT_EQ(tower->GetClimbTowerTemplateData(), nullptr);
}

// Column 2 is the group and column 6 the harm value. A group's rows come back in file order, so
// the harms are 1, 3 and 5.
TEST_F(BattleStageTablesTest, StoryGroupsComeBackInFileOrder)
{
    auto hit = [](int group, int harm) {
        return With(With(Cols(12, "0"), 2, std::to_string(group)), 6, std::to_string(harm));
    };
    auto hits = Load<StoryAttackInfoDataManager>("storyattackinfo.txt",
                                                 {hit(3, 1), hit(101001, 2), hit(3, 3), hit(4, 4), hit(3, 5)});
    std::vector<StoryAttackInfoData*> group = hits->GetStoryAttackInfoListById(3);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0]->harmValue, 1);
    EXPECT_EQ(group[1]->harmValue, 3);
    EXPECT_EQ(group[2]->harmValue, 5);
    // An unknown group gives an empty vector, not an error.
    EXPECT_TRUE(hits->GetStoryAttackInfoListById(99).empty());
    EXPECT_EQ(hits->GetStoryAttackInfoListById(100000 + 1001).size(), 1u);

    // Column 2 is the id (2), and column 7 is levelHpPercen.
    auto states = Load<StoryBufferInfoDataManager>("storybufferinfo.txt", {{"1", "2", "7", "1", "0", "1", "35"}});
    ASSERT_EQ(states->GetStoryBufferInfoListById(2).size(), 1u);
    EXPECT_EQ(states->GetStoryBufferInfoListById(2)[0]->levelHpPercen, 35);

    // Story battle steps are grouped by column 2. Column 4 is stepType and column 5 guideStepId.
    // Group 1 holds the first and third lines.
    auto steps = Load<StoryBattleDataManager>(
        "storybattle.txt", {{"1", "1", "0", "2", "0", "1", "1", "1"}, {"2", "2", "0", "1", "5", "0", "0", "0"},
                            {"3", "1", "0", "1", "6", "0", "0", "0"}});
    std::list<StoryBattleData*> first = steps->GetStoryBattleDataListById(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.front()->stepType, 2);
    EXPECT_EQ(first.back()->guideStepId, 6);
    // 3 is only a line number in column 1, not a group, so nothing is found.
    EXPECT_TRUE(steps->GetStoryBattleDataListById(3).empty());
}

// Column 2 is the action index. The two rows with index 3 keep only the first (skillId 101 in
// column 6), and index 1 sorts first.
TEST_F(BattleStageTablesTest, StoryActionsKeepTheFirstRowOfAnIndex)
{
    auto actions = Load<StoryBattleInfoDataManager>(
        "storybattleinfo.txt", {{"1", "3", "1", "1", "1", "101", "101", "0", "5", "0"},
                                {"2", "3", "1", "1", "1", "102", "102", "0", "6", "0"},
                                {"3", "1", "0", "2", "1", "103", "103", "1", "100000", "0"}});
    const auto& rows = actions->GetStore().Items();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows.at(3)->skillId, 101);
}

} // namespace
