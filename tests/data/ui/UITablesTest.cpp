/*
 * Tests the UIWindow, CommonButton and UILayout managers. Window builds a twelve-column window
 * row. UILayoutTest first loads a row for window "w" and writes its layout file. A
 * UILayoutDataManager finds its layout path, sheet files and unload flags through that window row,
 * so the window table must be loaded before a layout is built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../core/table/TableTestSupport.h"
#include "CommonButtonDataManager.h"
#include "TableCrypt.h"
#include "UILayoutDataManager.h"
#include "UIWindowDataManager.h"

using table_test::TableText;

namespace {

// A window row: name, script flag, script file, layout file, sheet 1 and
// its unload flag; the other columns fixed.
std::vector<std::string> Window(const std::string& name, const std::string& script, const std::string& scriptFile,
                                const std::string& layout, const std::string& plist1 = "",
                                const std::string& unload1 = "")
{
    // Fixed columns include z-order "5" (fourth column) and parent node "root" (eighth). The tenth
    // column is the window name plus "_db", which a layout built for database loading uses as its
    // name.
    return {"1", name, "0", "5", "1", script, scriptFile, "root", layout, name + "_db", plist1, unload1};
}

class UIWindowTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    UIWindowDataManager windows{false, false};
};

TEST_F(UIWindowTest, RowsInNameOrderFirstRowOfANameStays)
{
    // "zeta" appears twice. Rows are ordered by name, and the first "zeta" row, with z.xml, is the
    // one kept.
    Write("uiwindow.txt", TableText({Window("zeta", "0", "", "z.xml"), Window("alpha", "0", "", "a.xml"),
                                     Window("zeta", "0", "", "other.xml")}));
    ASSERT_TRUE(windows.Init());
    ASSERT_EQ(windows.GetItemCount(), 2);
    EXPECT_STREQ(windows.GetItemByIndex(0)->mWindowName, "alpha");
    EXPECT_STREQ(windows.GetItemByIndex(1)->mLayoutFile, "z.xml");
    EXPECT_EQ(windows.GetItemByIndex(2), nullptr);
    EXPECT_EQ(windows.GetUIWindowItemByName("none"), nullptr);
    const UIWindowItemData* alpha = windows.GetUIWindowItemByName("alpha");
    EXPECT_EQ(alpha->mZOrder, 5);
    EXPECT_STREQ(alpha->mPlistFile1, "") << "empty optional sheet";
}

TEST_F(UIWindowTest, ScriptWindowNeedsAScriptFileWhenRowsAreChecked)
{
    // The script flag is "1" but the script file is empty, so the checked load must fail and log
    // the window name.
    Write("uiwindow.txt", TableText({Window("w", "1", "", "w.xml")}));
    EXPECT_FALSE(windows.Init());
    EXPECT_TRUE(log.Contains("script window w has no script file"));

    // With row checks off, the same row loads.
    settings.SetSys("IsDataNeedVerify", false);
    EXPECT_TRUE(windows.Init());
}

TEST_F(UIWindowTest, RequiredColumnsMustBePresent)
{
    std::vector<std::string> row = Window("w", "0", "", "w.xml");
    row[7] = "";  // parent node
    Write("uiwindow.txt", TableText({row}));
    EXPECT_FALSE(windows.Init());
}

class CommonButtonTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    CommonButtonDataManager buttons{false, false};
};

TEST_F(CommonButtonTest, RepeatedNameFailsOnlyWhenRowsAreChecked)
{
    // Both rows are named "ok", which fails only while rows are checked.
    Write("commonbutton.txt", TableText({{"1", "1", "ok", "a.mp3"}, {"2", "2", "ok", "b.mp3"}}));
    EXPECT_FALSE(buttons.Init());
    EXPECT_TRUE(log.Contains("button ok is listed twice"));

    settings.SetSys("IsDataNeedVerify", false);
    ASSERT_TRUE(buttons.Init());
    // When unchecked, the first "ok" row (a.mp3) is the one kept.
    EXPECT_STREQ(buttons.GetCommonButtonItemByName("ok")->mSoundFile, "a.mp3");
    EXPECT_EQ(buttons.GetCommonButtonItemByName("cancel"), nullptr);
}

class UILayoutTest : public ::testing::Test, public table_test::TableFixture
{
protected:
    void SetUp() override
    {
        // Window "w" uses resource/layout/w.xml, with sheet w.plist and unload flag "1".
        Write("uiwindow.txt", TableText({Window("w", "0", "", "resource/layout/w.xml", "w.plist", "1")}));
        ASSERT_TRUE(windows.Init());
        WriteLayout("<one/>");
    }
    // Writes the layout text, enciphered in place with the table routine when a key is given.
    void WriteLayout(std::string text, const char* key = nullptr)
    {
        if (key != nullptr) {
            TableXorCrypt(key, &text[0], text.size());
        }
        table_test::WriteFile(dir / "resource/layout/w.xml", text);
    }
    UIWindowDataManager windows{false, false};
};

TEST_F(UILayoutTest, HoldsTheWindowsLayoutText)
{
    // Built for window "w" in the third argument. The fourth argument is the load-every-time
    // switch, off here.
    UILayoutDataManager layout(false, false, "w", false);
    ASSERT_TRUE(layout.Init());
    EXPECT_EQ(layout.GetName(), "resource/layout/w.xml");
    // The first argument set to true names the layout by the window's "_db" column instead of its
    // file path.
    EXPECT_EQ(UILayoutDataManager(true, false, "w", false).GetName(), "w_db");
    EXPECT_STREQ(layout.GetLayoutBuffer(), "<one/>");
    // The size is the text length: "<one/>" is 6 characters.
    EXPECT_EQ(layout.GetSize(), 6u);
    EXPECT_EQ(layout.GetWindowName(), "w");
    EXPECT_EQ(layout.GetPlistFile1(), "w.plist");
    EXPECT_EQ(layout.IsUnloadTexture1(), 1);
    EXPECT_EQ(layout.GetPlistFile2(), "");

    WriteLayout("<two/>");
    // Without load-every-time the text is read once at Init, so rewriting the file changes
    // nothing.
    EXPECT_STREQ(layout.GetLayoutBuffer(), "<one/>") << "read once without load-every-time";
    layout.Destroy();
    // Destroy drops the buffer and the size goes back to 0.
    EXPECT_EQ(layout.GetLayoutBuffer(), nullptr);
    EXPECT_EQ(layout.GetSize(), 0u);
}

TEST_F(UILayoutTest, LoadEveryTimeRereadsOnlyPlainFiles)
{
    UILayoutDataManager plain(false, false, "w", true);
    ASSERT_TRUE(plain.Init());
    WriteLayout("<two/>");
    // A plain layout with load-every-time is read again on each GetLayoutBuffer, so it shows the
    // new file.
    EXPECT_STREQ(plain.GetLayoutBuffer(), "<two/>");

    settings.SetSysText("DataEncryptionKey", "key");
    WriteLayout("<three/>", "key");
    // The second argument set to true reads the file as enciphered with the configured key.
    UILayoutDataManager enciphered(false, true, "w", true);
    ASSERT_TRUE(enciphered.Init());
    EXPECT_STREQ(enciphered.GetLayoutBuffer(), "<three/>");
    WriteLayout("<four/>", "key");
    // An enciphered layout keeps the text read at Init even with load-every-time on.
    EXPECT_STREQ(enciphered.GetLayoutBuffer(), "<three/>");
}

TEST_F(UILayoutTest, FailedReloadKeepsTheText)
{
    UILayoutDataManager layout(false, false, "w", true);
    ASSERT_TRUE(layout.Init());
    std::remove((dir / "resource/layout/w.xml").c_str());
    // The file is gone, so Reload fails but keeps the text read before and logs the path.
    EXPECT_FALSE(layout.Reload());
    EXPECT_STREQ(layout.GetLayoutBuffer(), "<one/>");
    EXPECT_TRUE(log.Contains("Layout resource/layout/w.xml: cannot be read"));
}

TEST_F(UILayoutTest, WindowWithoutARowHasNoLayout)
{
    // No window row is named "missing": the name is empty, Init fails, and sheet accessors give ""
    // and 0.
    UILayoutDataManager layout(false, false, "missing", false);
    EXPECT_EQ(layout.GetName(), "");
    EXPECT_FALSE(layout.Init());
    EXPECT_EQ(layout.GetPlistFile1(), "");
    EXPECT_EQ(layout.IsUnloadTexture2(), 0);
}

} // namespace
