/*
 * Tests the file and console loggers. FileLogger takes set_dir, set_name and set_ext before open,
 * which builds the file name from the directory, the name, a dash, the local date as eight digits,
 * a dot and the extension. Each test works in a fresh temporary directory that TearDown empties
 * and removes. ConsoleLogger writes each text to standard output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "logger/ConsoleLogger.h"
#include "logger/FileLogger.h"

namespace {

// Rebuilds the name FileLogger should use at a given moment. The directory and the name are joined
// with no separator, and the year, month and day are zero-padded to four, two and two digits.
std::string dated_name(const std::string& dir, const std::string& name, const std::string& ext,
                       std::time_t when)
{
    std::tm tm = {};
    localtime_r(&when, &tm);
    char buf[512];
    std::snprintf(buf, sizeof(buf), "%s%s-%04d%02d%02d.%s", dir.c_str(), name.c_str(), tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, ext.c_str());
    return buf;
}

class FileLoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/cobra_logger_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        m_dir = std::string(tmpl) + "/";
    }
    void TearDown() override
    {
        if (!m_file.empty()) {
            std::remove(m_file.c_str());
        }
        // rmdir only succeeds on an empty directory, so the log file is removed first.
        rmdir(m_dir.c_str());
    }

    std::string m_dir;
    std::string m_file;
};

} // namespace

TEST_F(FileLoggerTest, OpensTheDatedFileAndAppendsEachText)
{
    const std::time_t before = std::time(nullptr);
    {
        // The logger lives only in this block, so it is destroyed before the file is read back
        // below.
        cobra_win::FileLogger logger;
        EXPECT_TRUE(logger.is_dated());
        logger.set_dir(m_dir.c_str());
        logger.set_name("TarnhollowApp");
        logger.set_ext("lc");
        ASSERT_TRUE(logger.open());
        m_file = logger.get_file_name();
        EXPECT_EQ(1, logger.write("first line\n"));
        // An empty text still counts as a successful write and adds nothing to the file.
        EXPECT_EQ(1, logger.write(""));
        EXPECT_EQ(1, logger.write("second\n"));
    }
    const std::time_t after = std::time(nullptr);
    // The test may straddle midnight.
    EXPECT_TRUE(m_file == dated_name(m_dir, "TarnhollowApp", "lc", before) ||
                m_file == dated_name(m_dir, "TarnhollowApp", "lc", after))
        << m_file;

    // A second logger on the same day appends to the same file.
    {
        cobra_win::FileLogger logger;
        logger.set_dir(m_dir.c_str());
        logger.set_name("TarnhollowApp");
        logger.set_ext("lc");
        ASSERT_TRUE(logger.open());
        ASSERT_EQ(m_file, logger.get_file_name());
        logger.write("third\n");
    }
    std::ifstream in(m_file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ("first line\nsecond\nthird\n", content.str());
}

TEST_F(FileLoggerTest, DefaultExtensionAndOverlongTexts)
{
    cobra_win::FileLogger logger;
    logger.set_dir(m_dir.c_str());
    logger.set_name("log");
    ASSERT_TRUE(logger.open());
    m_file = logger.get_file_name();
    // With no set_ext call, the extension is xyz.
    EXPECT_EQ(".xyz", m_file.substr(m_file.size() - 4));

    // Texts longer than the 1,024-byte fields are cut, not overrun; such a
    // name is too long for the file system, so the open fails cleanly.
    cobra_win::FileLogger longNames;
    const std::string huge(5000, 'n');
    longNames.set_dir(huge.c_str());
    longNames.set_name(huge.c_str());
    longNames.set_ext(huge.c_str());
    EXPECT_FALSE(longNames.open());
    // Each 5000-character text is cut to 1023 characters plus a terminator. Because the directory
    // and name are joined directly, the file name starts with 2046 n's.
    EXPECT_EQ(std::string(1023, 'n') + std::string(1023, 'n'),
              std::string(longNames.get_file_name()).substr(0, 2046));
}

TEST(ConsoleLoggerTest, PrintsTheTextUnchanged)
{
    cobra_win::ConsoleLogger console;
    ::testing::internal::CaptureStdout();
    // The percent sign is printed as it stands.
    EXPECT_EQ(1, console.write("50% done"));
    EXPECT_EQ(1, console.write("\n"));
    std::fflush(stdout);
    EXPECT_EQ("50% done\n", ::testing::internal::GetCapturedStdout());
    EXPECT_DEATH(console.write(nullptr), "pPtr != NULL.*ConsoleLogger, line 20");
}
