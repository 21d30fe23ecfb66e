/*
 * Tests the resource table managers for preloads, animations, sounds, effects, scenes and
 * behaviors. Each test writes a small table through the fixture, builds a manager with both
 * constructor flags false and calls Init, then checks lookups by index, id, name or stage. Absent
 * keys give null. Row checks depend on the "IsDataNeedVerify" setting, which one test switches
 * off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../core/table/TableTestSupport.h"
#include "AnimationFileDataManager.h"
#include "BehaviorDataManager.h"
#include "EffectDataManager.h"
#include "PreLoadResourceDataManager.h"
#include "SceneDataManager.h"
#include "SoundDataManager.h"

using table_test::TableText;

namespace {

class ResourceTablesTest : public ::testing::Test, public table_test::TableFixture
{
};

TEST_F(ResourceTablesTest, PreloadTypeIsCheckedOnlyWhenRowsAreChecked)
{
    // The second row's type value 2 is what the checked Init is expected to reject; the first row
    // uses 0.
    Write("preloadresource.txt", TableText({{"1", "0", "0", "a.plist", "r"}, {"2", "2", "0", "b.png", "r"}}));
    PreLoadResourceDataManager preload(false, false);
    EXPECT_FALSE(preload.Init());

    // The same file loads once row checks are off, because the type check runs only when rows are
    // checked.
    settings.SetSys("IsDataNeedVerify", false);
    ASSERT_TRUE(preload.Init());
    ASSERT_EQ(preload.GetItemCount(), 2);
    // GetItemByIndex counts from zero, so index 1 is the second row and index 2, one past the end,
    // gives null.
    EXPECT_EQ(preload.GetItemByIndex(1)->mResourceType, 2);
    EXPECT_EQ(preload.GetItemByIndex(2), nullptr);
}

TEST_F(ResourceTablesTest, AnimationAndSoundLookups)
{
    Write("animationfile.txt", TableText({{"1", "fire", "fire", "3", "0.1", "fire.plist"}}));
    Write("sound.txt", TableText({{"1", "21", "button.mp3"}}));
    AnimationFileDataManager animations(false, false);
    SoundDataManager sounds(false, false);
    ASSERT_TRUE(animations.Init());
    ASSERT_TRUE(sounds.Init());
    const AnimationFileData* fire = animations.GetAnimationFileData("fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->mFrameCount, 3);
    EXPECT_FLOAT_EQ(fire->mFrameDelay, 0.1f);
    EXPECT_EQ(animations.GetAnimationFileData("ice"), nullptr);
    // Sounds are keyed by the second column (21), not by the index column (1), so id 1 finds
    // nothing.
    EXPECT_STREQ(sounds.GetSoundById(21)->mSoundPath, "button.mp3");
    EXPECT_EQ(sounds.GetSoundById(1), nullptr);
}

TEST_F(ResourceTablesTest, EffectParameterIsOptional)
{
    // The first row has five columns and the second has six. The missing trailing parameter reads
    // as "", and effects are looked up by the second column (4 and 5).
    Write("effect.txt", TableText({{"1", "4", "1", "fire", "0"}, {"2", "5", "0", "ice", "1", "p"}}));
    EffectDataManager effects(false, false);
    ASSERT_TRUE(effects.Init());
    EXPECT_STREQ(effects.GetEffectItemDataById(4)->mParam, "");
    EXPECT_STREQ(effects.GetEffectItemDataById(5)->mParam, "p");
}

TEST_F(ResourceTablesTest, SceneLookupTakesTheFirstRowOfAStage)
{
    // The first two rows share stage (1, 2), so the lookup must return the first of them
    // ("map01"). The third row's empty music column must read as "".
    Write("scene.txt", TableText({{"1", "1", "2", "4", "6", "map01", "p1", "b.png", "m1.mp3"},
                                  {"2", "1", "2", "0", "0", "map09", "p9", "b.png", "m9.mp3"},
                                  {"3", "2", "1", "0", "0", "map02", "p2", "b.png", ""}}));
    SceneDataManager scenes(false, false);
    ASSERT_TRUE(scenes.Init());
    const SceneData* scene = scenes.GetSceneData(1, 2);
    ASSERT_NE(scene, nullptr);
    EXPECT_STREQ(scene->mSceneFolder, "map01");
    EXPECT_STREQ(scene->mMissionPath, "p1");
    // The fifth column ("6") lands in mGridOriginB.
    EXPECT_EQ(scene->mGridOriginB, 6);
    EXPECT_STREQ(scenes.GetSceneData(2, 1)->mMusicFile, "");
    EXPECT_EQ(scenes.GetSceneData(2, 2), nullptr);
}

TEST_F(ResourceTablesTest, BehaviorRowWithAnEmptyNameFails)
{
    Write("behavior.txt", TableText({{"1", "1", "idle", "x"}}));
    BehaviorDataManager behaviors(false, false);
    EXPECT_TRUE(behaviors.Init());
    // The same manager is initialised again; only the name column changed, and that alone makes
    // Init fail.
    Write("behavior.txt", TableText({{"1", "1", "", "x"}}));
    EXPECT_FALSE(behaviors.Init());
}

} // namespace
