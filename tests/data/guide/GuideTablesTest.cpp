/*
 * Tests four table-backed data managers against small text tables written through the fixture:
 * guide steps grouped by guide id in file order, help pages grouped by chapter, loading tips drawn
 * at random, and level-guide rows kept in order. Each test writes a file with Write and TableText,
 * calls Init on a manager built with two false flags, then reads the results through its getters.
 * Calling Init again after rewriting the file loads the new contents, and the guide and tips tests
 * rely on that. The guide and level-guide managers return <br> as a carriage return, while tips
 * keep it as written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../core/table/TableTestSupport.h"
#include "GuideDataManager.h"
#include "HelpDataManager.h"
#include "LevelGuideDataManager.h"
#include "LoadingTipsDataManager.h"

using table_test::TableText;

namespace {

// A guide row of 59 columns: guide id, a step text (column 41), the
// next-button flag (column 42) and the step sound (column 59).
std::vector<std::string> GuideRow(const std::string& guideId, const std::string& tips, const std::string& next = "1",
                                  const std::string& sound = "s.mp3")
{
    // Every column starts as "0", so any column the test does not set still holds a number; each
    // index below is the column number minus one.
    std::vector<std::string> row(59, "0");
    // The guide id goes in the second column (index 1), and the first column stays "0".
    row[1] = guideId;
    // These six columns are set to empty text rather than left at "0".
    for (int text : {16, 20, 21, 23, 30, 37}) {
        row[text - 1] = "";
    }
    row[41 - 1] = tips;
    row[42 - 1] = next;
    row[59 - 1] = sound;
    return row;
}

class GuideTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    GuideDataManager guides{false, false};
};

TEST_F(GuideTest, StepsOfAGuideAreItsRowsInFileOrder)
{
    // Guide 1's rows a, b<br>c and d are interleaved with guide 2's rows, so step 1 of guide 1 is
    // the third row of the file. Its steps are counted per guide, not per file.
    Write("guide.txt", TableText({GuideRow("1", "a"), GuideRow("2", "x"), GuideRow("1", "b<br>c"), GuideRow("2", "y"),
                                  GuideRow("1", "d")}));
    ASSERT_TRUE(guides.Init());
    EXPECT_EQ(guides.GetGuideStepCount(1), 3);
    // Guide 3 has no rows, so its step count is 0 and not a failure.
    EXPECT_EQ(guides.GetGuideStepCount(3), 0);
    // The <br> tag in the step text comes back as a carriage return.
    EXPECT_EQ(guides.GetGuideItemData(1, 1)->mTipsText, "b\rc");
    EXPECT_EQ(guides.GetGuideItemData(2, 1)->mTipsText, "y");
    // Step indices are zero-based, so 3 is one past guide 1's last step. Both this and a negative
    // index give nullptr.
    EXPECT_EQ(guides.GetGuideItemData(1, 3), nullptr);
    EXPECT_EQ(guides.GetGuideItemData(1, -1), nullptr);
    // mStepSound is compared with STREQ because it is a C string, not a std::string.
    EXPECT_STREQ(guides.GetGuideItemData(1, 0)->mStepSound, "s.mp3");
}

TEST_F(GuideTest, StepTextIsOptionalButTheNextButtonFlagIsNot)
{
    // An empty step text still loads, and it reads back as empty.
    Write("guide.txt", TableText({GuideRow("1", "")}));
    ASSERT_TRUE(guides.Init());
    EXPECT_EQ(guides.GetGuideItemData(1, 0)->mTipsText, "");

    // The same manager reloaded from a row whose column 42 is empty must report failure, and the
    // log must name that column.
    Write("guide.txt", TableText({GuideRow("1", "t", "")}));
    EXPECT_FALSE(guides.Init());
    EXPECT_TRUE(log.Contains("column 42"));
}

TEST_F(GuideTest, RowDefaultsShowTheNextAndFinishButtons)
{
    // A default-constructed row, with nothing read from a file.
    GuideItemData row;
    EXPECT_EQ(row.mShowNext, 1);
    EXPECT_EQ(row.mShowFinish, 1);
    EXPECT_EQ(row.mShowKnow, 0);
}

class HelpTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    HelpDataManager help{false, false};
};

TEST_F(HelpTest, PagesAreGroupedByChapter)
{
    // Rows 1, 3 and 4 are pages 1 to 3 of chapter 1, and row 2 is the only page of chapter 2,
    // which makes two chapters from four rows.
    Write("help.txt", TableText({{"1", "1", "1", "C1", "P1", "one"},
                                 {"2", "2", "1", "C2", "P1", "two"},
                                 {"3", "1", "2", "C1", "P2", "three"},
                                 {"4", "1", "3", "C1", "P3", "four"}}));
    ASSERT_TRUE(help.Init());
    EXPECT_EQ(help.GetFirstLevelDirCount(), 2);
    EXPECT_EQ(help.GetSecondLevelDirCount(1), 3);
    EXPECT_EQ(help.GetSecondLevelDirCount(9), 0);
    // Page 3 of chapter 1 is row 4's content. Chapter 1 has no page 4, and chapter 9 does not
    // exist.
    EXPECT_STREQ(help.GetHelpData(1, 3)->richTextContent, "four");
    EXPECT_EQ(help.GetHelpData(1, 4), nullptr);
    EXPECT_EQ(help.GetHelpData(9, 1), nullptr);
    // The size counts one HelpData per chapter: four rows in two chapters give 2 *
    // sizeof(HelpData).
    EXPECT_EQ(help.GetSize(), 2 * sizeof(HelpData)) << "one row per chapter";
}

class TipsTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    LoadingTipsDataManager tips{false, false};
};

TEST_F(TipsTest, RandomTipComesFromTheTable)
{
    // An empty table still loads, and drawing a tip from it gives an empty string.
    Write("loadingtips.txt", TableText({}));
    ASSERT_TRUE(tips.Init());
    EXPECT_EQ(tips.GetRandomTip(), "");

    Write("loadingtips.txt", TableText({{"1", "a<br>b"}, {"2", "c"}}));
    ASSERT_TRUE(tips.Init());
    // Twenty draws from two rows: each must be one of them, exactly as written.
    for (int i = 0; i < 20; ++i) {
        std::string tip = tips.GetRandomTip();
        EXPECT_TRUE(tip == "a<br>b" || tip == "c") << tip;  // no tag replacement
    }
}

TEST(LevelGuideTest, RowsKeepFileOrder)
{
    // A plain TEST, so the fixture is built here as a local object rather than through TEST_F.
    table_test::TableFixture fixture;
    fixture.Write("levelguide.txt", TableText({{"1", "1", "go<br>now", "1", "2", "0"}, {"2", "5", "t", "0", "3", "1"}}));
    LevelGuideDataManager levels(false, false);
    ASSERT_TRUE(levels.Init());
    ASSERT_EQ(levels.GetItemCount(), 2);
    // The level-guide manager turns <br> into a carriage return, unlike the tips.
    EXPECT_EQ(levels.GetItemByIndex(0)->mText, "go\rnow");
    EXPECT_EQ(levels.GetItemByIndex(1)->mGuideStep, 1);
    // Index 2 is one past the two rows and gives nullptr.
    EXPECT_EQ(levels.GetItemByIndex(2), nullptr);
}

} // namespace
