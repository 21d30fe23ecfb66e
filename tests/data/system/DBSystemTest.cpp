/*
 * Tests the DBSystem, which loads every registered table in a fixed order from plain text,
 * enciphered text or built databases, and reloads them when event 8 carries "1". Snapshot reads
 * sampled fields through the singletons the managers register. This turns each way of loading into
 * a string that can be compared exactly. LoadFrom points the settings at a resource root, runs
 * Init, takes the snapshot and then calls Destroy, because the singletons are gone after Destroy.
 * Failure tests look for the log line that names the table or database file that stopped Init.
 * They also check that tables loaded earlier stay loaded.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../core/table/TableTestSupport.h"
#include "AnimationFileDataManager.h"
#include "CommonButtonDataManager.h"
#include "DBSystem.h"
#include "DBTableRegistry.h"
#include "EffectDataManager.h"
#include "EventSystem.h"
#include "GlobalDataManager.h"
#include "GuideDataManager.h"
#include "HelpDataManager.h"
#include "LevelGuideDataManager.h"
#include "LoadingTipsDataManager.h"
#include "LocalNotificationDataManager.h"
#include "PreLoadResourceDataManager.h"
#include "SceneDataManager.h"
#include "SoundDataManager.h"
#include "SysLangDataManager.h"
#include "TableCrypt.h"
#include "UILayoutDataManager.h"
#include "UIWindowDataManager.h"

namespace fs = std::filesystem;
using table_test::TempDir;

namespace {

// The same text enciphers the copied files and fills the DataEncryptionKey setting, so LoadFrom
// can read what CopyResources writes.
const char kKey[] = "tablekey";

// Copies resource/data and resource/layout of the demo resources, each file
// enciphered with key when one is given.
void CopyResources(const std::string& to, const char* key)
{
    for (const char* folder : {"resource/data", "resource/layout"}) {
        fs::path from = fs::path(table_test::DemoResources()) / folder;
        for (const auto& entry : fs::directory_iterator(from)) {
            // Directories and .data files are skipped, so a copy holds only text tables and
            // layouts. Databases are built separately with BuildDatabases.
            if (!entry.is_regular_file() || entry.path().extension() == ".data") {
                continue;
            }
            std::string bytes = table_test::ReadFile(entry.path().string());
            if (key != nullptr) {
                // The whole file is enciphered in place before it is written, so an enciphered
                // root holds the same names with changed bytes.
                TableXorCrypt(key, &bytes[0], bytes.size());
            }
            // Files keep their relative folder under the new root, so a Settings object built on
            // that root finds them where it finds the demo ones.
            table_test::WriteFile(to + "/" + folder + "/" + entry.path().filename().string(), bytes);
        }
    }
}

// Sampled fields of every loaded table, as text.
std::string Snapshot()
{
    std::ostringstream out;
    // The singletons exist only between Init and Destroy, so Snapshot must run while the DBSystem
    // is loaded.
    SysLangDataManager* syslang = SysLangDataManager::GetSingletonPtr();
    out << "syslang " << syslang->GetItemCount() << " " << syslang->GetSysLangById(25) << "|"
        << syslang->GetSysLangById(285) << "\n";
    LocalNotificationDataManager* notify = LocalNotificationDataManager::GetSingletonPtr();
    for (int i = 0; i < notify->GetItemCount(); ++i) {
        const LocalNotificationItemData* row = notify->GetItemByIndex(i);
        out << "notify " << row->mType << " " << row->mDay << " " << row->mHour << " " << row->mMinute << " "
            << row->mText << "\n";
    }
    UIWindowDataManager* windows = UIWindowDataManager::GetSingletonPtr();
    for (int i = 0; i < windows->GetItemCount(); ++i) {
        const UIWindowItemData* row = windows->GetItemByIndex(i);
        out << "window " << row->mWindowName << " " << int(row->mCreateAfterUpdate) << " " << row->mZOrder << " "
            << row->mScriptFile << " " << row->mLayoutFile << " " << row->mPlistFile1 << " "
            << int(row->mUnloadTexture1) << " " << row->mOpenSound << "\n";
        // Each window has its own layout manager, looked up by window name. A null manager or
        // empty buffer prints "-" so the snapshot still compares.
        UILayoutDataManager* layout =
            static_cast<UILayoutDataManager*>(DBSystem::GetSingletonPtr()->GetUILayoutDataManager(row->mWindowName));
        out << "layout " << (layout != nullptr && layout->GetLayoutBuffer() ? layout->GetLayoutBuffer() : "-")
            << "\n";
    }
    out << "button " << CommonButtonDataManager::GetSingletonPtr()->GetItemCount() << " "
        << CommonButtonDataManager::GetSingletonPtr()->GetCommonButtonItemByName("okbutton")->mSoundFile << "\n";
    PreLoadResourceDataManager* preload = PreLoadResourceDataManager::GetSingletonPtr();
    for (int i = 0; i < preload->GetItemCount(); ++i) {
        // Every preload row goes into the snapshot, so a changed order or a missing row shows up
        // as a difference.
        out << "preload " << preload->GetItemByIndex(i)->mResourceType << " " << preload->GetItemByIndex(i)->mDelayLoad
            << " " << preload->GetItemByIndex(i)->mResourcePath << "\n";
    }
    const AnimationFileData* fire = AnimationFileDataManager::GetSingletonPtr()->GetAnimationFileData("fire");
    out << "animation " << fire->mFramePrefix << " " << fire->mFrameCount << " " << fire->mFrameDelay << "\n";
    const EffectItemData* effect = EffectDataManager::GetSingletonPtr()->GetEffectItemDataById(2);
    out << "effect " << int(effect->mIsBottomLayer) << " " << effect->mAnimationName << " [" << effect->mParam
        << "]\n";
    out << "tips " << LoadingTipsDataManager::GetSingletonPtr()->GetItemCount() << "\n";
    const SceneData* scene = SceneDataManager::GetSingletonPtr()->GetSceneData(1, 2);
    out << "scene " << scene->mGridOriginA << " " << scene->mSceneFolder << " " << scene->mMissionPath << " "
        << scene->mMusicFile << "\n";
    const LevelGuideData* level = LevelGuideDataManager::GetSingletonPtr()->GetItemByIndex(0);
    out << "levelguide " << level->mLevel << " " << level->mText << "\n";
    const GuideItemData* guide = GuideDataManager::GetSingletonPtr()->GetGuideItemData(1, 1);
    out << "guide " << guide->mTipsText << " " << guide->mStepSound << " " << guide->mMaskOpacity << " "
        << int(guide->mShowNext) << "\n";
    out << "sound " << SoundDataManager::GetSingletonPtr()->GetSoundById(57)->mSoundPath << "\n";
    HelpDataManager* help = HelpDataManager::GetSingletonPtr();
    out << "help " << help->GetFirstLevelDirCount() << " " << help->GetSecondLevelDirCount(1) << " "
        << help->GetHelpData(1, 2)->secondLevelDirName << "\n";
    const GlobalData* global = GlobalDataManager::GetSingletonPtr()->GetItem();
    // Besides single values, this samples the size of a list field and the last element of
    // another, which checks that list columns split the same way from every source.
    out << "global " << global->MAX_ATTENDANT_NUMBER << " " << global->LOOT_RATIO_ARRAY.size() << " "
        << global->LOOT_ALL_SHIELD_TIME.back() << " " << global->LOOT_BATTLE_LOSE_YINLIANG_RATIO << " "
        << global->BAOWUFUBEN_UNLOCK_LEVEL << "\n";
    return out.str();
}

class DBSystemTest : public ::testing::Test
{
protected:
    // Loads with the given resource folder and settings; the snapshot of the
    // loaded tables, or "" when Init failed.
    std::string LoadFrom(const std::string& root, bool fromDB, bool encrypted)
    {
        // The settings object lives only for this call, so each LoadFrom reads with its own root
        // and switches.
        table_test::Settings settings(root);
        settings.SetSys("DataLoadFromDB", fromDB);
        settings.SetSys("DataEncryptioned", encrypted);
        settings.SetSysText("DataEncryptionKey", kKey);
        DBSystem db;
        // A real snapshot always starts with a "syslang" line, so "" can mark a failed Init
        // without ambiguity.
        if (!db.Init()) {
            return "";
        }
        std::string snapshot = Snapshot();
        // Destroy comes after the snapshot because it clears the singletons that Snapshot reads.
        db.Destroy();
        return snapshot;
    }

    // Captures the log lines written during each test; the checks use Contains.
    table_test::LogWatch log;
};

TEST_F(DBSystemTest, LoadOrderIsTheFixedOne)
{
    // The registry must list exactly these stems in this order, so adding, removing or moving a
    // table fails the test.
    const char* expected[] = {
        "SysLang", "LocalNotification", "UIWindow", "CommonButton", "PreLoadResource", "AnimationFile", "Effect",
        "LoadingTips", "Behavior", "Scene", "Item", "MonsterArray", "CardTemplate", "BattleTemplate", "SkillExp",
        "Rarity", "UpGradeCoefficient", "Sort", "CardSkill", "Formation", "StrengthenCost", "FormationSetting",
        "Mission", "SkillEffectTemplate", "BuffEffectTemplate", "LevelGuide", "CardSale", "Guide", "VIPPackage",
        "Sound", "SelectCard", "Help", "AttendantExp", "PieceTemplate", "EquipTemplate", "YuanTemplate",
        "EquipLevelUpCost", "EnlargeBagTemplate", "MoneyTreeUseCost", "MoneyTreeGetMoney", "EquipZhuLingExp",
        "JingMai", "EquipJingLianCost", "SceneRewardTemplate", "StoryBattle", "StoryBufferInfo", "StoryAttackInfo",
        "StoryBattleInfo", "RewardBagLevel", "RewardBagLogin", "LotteryRewardPreview", "GrowthFund", "Global",
        "RewardBagSign", "MissionCost", "ClimbTowerTemplate", "WuLinPu", "WuLinPuAchievement", "WuLinPuAttribute",
        "WuLinPuExp", "LocalPlayer"};
    size_t count = 0;
    // GetDBTableEntries returns the array and writes its length into count.
    const DBTableEntry* entries = GetDBTableEntries(&count);
    ASSERT_EQ(count, sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < count; ++i) {
        // The index is streamed so a failure shows which position differs.
        EXPECT_STREQ(entries[i].stem, expected[i]) << i;
    }
}

TEST_F(DBSystemTest, InitLoadsEveryTableAndLogsTheTotal)
{
    table_test::Settings settings(table_test::DemoResources());
    DBSystem db;
    ASSERT_TRUE(db.Init());
    EXPECT_TRUE(log.Contains("Start Load Table=resource/data/syslang.txt"));
    EXPECT_TRUE(log.Contains("Init DBSystem Success, DBSystemSize="));
    // Managers are kept in load order: SysLang first, LocalNotification second, so position 2 is
    // the uiwindow table.
    const std::list<IDataManager*>& managers = db.GetDataManagers();
    ASSERT_FALSE(managers.empty());
    EXPECT_EQ(managers.front()->GetName(), "resource/data/syslang.txt");
    EXPECT_EQ((*std::next(managers.begin(), 2))->GetName(), "resource/data/uiwindow.txt");
    // Each window row gets a layout manager under its window name; an unknown name gives null.
    EXPECT_NE(db.GetUILayoutDataManager("promptwindow"), nullptr);
    EXPECT_EQ(db.GetUILayoutDataManager("nosuchwindow"), nullptr);

    db.Destroy();
    EXPECT_TRUE(log.Contains("Destroy DBSystem Success"));
    // After Destroy the singletons are reset and the layout managers are gone.
    EXPECT_EQ(SysLangDataManager::GetSingletonPtr(), nullptr);
    EXPECT_EQ(db.GetUILayoutDataManager("promptwindow"), nullptr);
}

TEST_F(DBSystemTest, TextEncipheredTextAndDatabaseLoadTheSameRows)
{
    // The plain load is the baseline; every other source must give an identical snapshot string.
    const std::string plain = LoadFrom(table_test::DemoResources(), false, false);
    ASSERT_FALSE(plain.empty());
    // Checks the row count, 34, and the two sampled texts, ids 25 and 285.
    EXPECT_NE(plain.find("syslang 34 The connection timed out.\rPlease try again.|This feature is not open yet"),
              std::string::npos)
        << plain;

    TempDir enciphered;
    CopyResources(enciphered.Path(), kKey);
    // Enciphered text files must load the same rows once DataEncryptioned is on.
    EXPECT_EQ(LoadFrom(enciphered.Path(), false, true), plain);

    TempDir database;
    ASSERT_TRUE(table_test::BuildDatabases(table_test::DemoResources(), database.Path()));
    EXPECT_EQ(LoadFrom(database.Path(), true, false), plain);

    TempDir encipheredDatabase;
    // The databases are built from the enciphered copy. The window table is passed separately from
    // the plain demo files.
    ASSERT_TRUE(table_test::BuildDatabases(enciphered.Path(), encipheredDatabase.Path(),
                                           table_test::DemoResources() + "/resource/data/uiwindow.txt"));
    EXPECT_EQ(LoadFrom(encipheredDatabase.Path(), true, true), plain);
}

TEST_F(DBSystemTest, BrokenTableStopsInitWithItsName)
{
    TempDir root;
    CopyResources(root.Path(), nullptr);
    // The Id column of the only row is empty, so the sound table fails and Init must stop there.
    table_test::WriteFile(root / "resource/data/sound.txt", "Index\tId\tPath\r\n1\t\tmusic.mp3\r\n");
    table_test::Settings settings(root.Path());
    DBSystem db;
    EXPECT_FALSE(db.Init());
    EXPECT_TRUE(log.Contains("Init DBSystem Failed, DBTable=resource/data/sound.txt"));
    EXPECT_FALSE(log.Contains("Init DBSystem Success"));
    // Init does not unload what it already loaded; managers before the failing table keep their
    // singletons.
    EXPECT_NE(SysLangDataManager::GetSingletonPtr(), nullptr) << "tables loaded before stay";
}

TEST_F(DBSystemTest, MissingLayoutStopsInit)
{
    TempDir root;
    CopyResources(root.Path(), nullptr);
    // Removing one window's layout file must fail Init and name that layout path in the log.
    std::remove((root / "resource/layout/promptwindow.xml").c_str());
    table_test::Settings settings(root.Path());
    DBSystem db;
    EXPECT_FALSE(db.Init());
    EXPECT_TRUE(log.Contains("Init DBSystem Failed, DBTable=resource/layout/promptwindow.xml"));
}

TEST_F(DBSystemTest, MissingDatabasesStopInit)
{
    TempDir root;
    table_test::Settings settings(root.Path());
    // The root is an empty temporary folder, so the game database file does not exist.
    settings.SetSys("DataLoadFromDB", true);
    {
        DBSystem db;
        EXPECT_FALSE(db.Init());
        // The inner scope destroys the first DBSystem before the second is built.
        EXPECT_TRUE(log.Contains("Init DBSystem Failed, DBFile=" + root.Path() + "/resource/data/game.data"));
    }
    ASSERT_TRUE(table_test::BuildDatabases(table_test::DemoResources(), root.Path()));
    // All databases are built first; then only the UI database is removed, so the UI check fails
    // on its own.
    std::remove((root / "resource/layout/ui.data").c_str());
    DBSystem db;
    EXPECT_FALSE(db.Init());
    EXPECT_TRUE(log.Contains("Init DBSystem Failed, UI DBFile=" + root.Path() + "/resource/layout/ui.data"));
}

TEST_F(DBSystemTest, UpdateFinishedReloadsEveryTableAndKeepsThemOnFailure)
{
    TempDir root;
    CopyResources(root.Path(), nullptr);
    table_test::Settings settings(root.Path());
    EventSystem events;
    DBSystem db;
    ASSERT_TRUE(db.Init());
    ASSERT_NE(SoundDataManager::GetSingletonPtr()->GetSoundById(1), nullptr);

    // New files are written while loaded; nothing may change until a reload event with "1"
    // arrives.
    table_test::WriteFile(root / "resource/data/sound.txt", "Index\tId\tPath\r\n1\t1\tmusic/new.mp3\r\n");
    table_test::WriteFile(root / "resource/layout/promptwindow.xml", "<Layout new=\"1\"/>");

    // Event 8 with "0" and event 8 with no argument both leave the loaded rows as they were.
    events.PushEvent(8, "0");
    EXPECT_STREQ(SoundDataManager::GetSingletonPtr()->GetSoundById(1)->mSoundPath, "music/lobby.mp3");
    events.PushEvent(8);
    EXPECT_STREQ(SoundDataManager::GetSingletonPtr()->GetSoundById(1)->mSoundPath, "music/lobby.mp3");

    events.PushEvent(8, "1");
    EXPECT_TRUE(log.Contains("Start ReLoad Table=resource/data/sound.txt"));
    EXPECT_TRUE(log.Contains("Reload DBSystem Success, DBSystemSize="));
    EXPECT_STREQ(SoundDataManager::GetSingletonPtr()->GetSoundById(1)->mSoundPath, "music/new.mp3");
    // A reload replaces the whole table, so id 57 from the demo file is gone once the new file has
    // only id 1.
    EXPECT_EQ(SoundDataManager::GetSingletonPtr()->GetSoundById(57), nullptr);
    EXPECT_STREQ(static_cast<UILayoutDataManager*>(db.GetUILayoutDataManager("promptwindow"))->GetLayoutBuffer(),
                 "<Layout new=\"1\"/>");

    // An Id of "x" breaks the table. The failed reload must be logged and leave the rows of the
    // previous good load.
    table_test::WriteFile(root / "resource/data/sound.txt", "Index\tId\tPath\r\n1\tx\tbroken\r\n");
    events.PushEvent(8, "1");
    EXPECT_TRUE(log.Contains("Reload DBSystem Failed, DBTable=resource/data/sound.txt"));
    ASSERT_NE(SoundDataManager::GetSingletonPtr()->GetSoundById(1), nullptr);
    EXPECT_STREQ(SoundDataManager::GetSingletonPtr()->GetSoundById(1)->mSoundPath, "music/new.mp3");
    db.Destroy();
    events.Destroy();
}

TEST_F(DBSystemTest, VerifyAfterLoadAllRunsOnlyWhenBothSwitchesAreOn)
{
    table_test::Settings settings(table_test::DemoResources());
    // Only the load-all verify switch is set here. Init must still succeed, and no verify failure
    // may be logged.
    settings.SetSys("DataVarifyAfterLoadAll", true);
    DBSystem db;
    EXPECT_TRUE(db.Init());
    EXPECT_FALSE(log.Contains("Varify DBSystem Failed"));
}

} // namespace
