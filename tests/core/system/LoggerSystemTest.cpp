/*
 * Tests how LoggerSystem reads its settings from a log.xml in the resource folder and writes
 * formatted lines to a log file in the documents folder, to standard output, or both. Start builds
 * and initialises a VariableSystem before the logger, and Stop destroys them in reverse order, so
 * each configuration is written before Start. Each output has its own on switch and lowest level,
 * and a fixed test clock makes the time prefix and the day in the file name predictable. Further
 * tests cover file naming and appending across runs, names that would leave the documents folder,
 * missing configuration, line cutting, calls with no live logger and engine log lines.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LoggerSystem.h"
#include "SystemTestSupport.h"
#include "VariableSystem.h"

namespace {

// Indexed by level number 0 to 6, and spelled as the logger prints them in each line prefix.
const char* const kLevelNames[] = {"TRACE", "DEBUG", "INFO", "PROF", "WARING", "ERROR", "FATAL"};

// A settings store and a logger over temporary folders, with a test clock
// at 2026-03-12 14:03:09.
class LoggerSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { clock.SetSecond(kSomeThursday); }

    // Stop also runs here, so a test that fails part way still destroys both systems.
    void TearDown() override { Stop(); }

    void WriteLogConfig(const std::string& entries)
    {
        // The given entries are wrapped in a Log root element.
        folders.resources.Write("resource/config/log.xml", "<Log>\n" + entries + "</Log>\n");
    }

    void Start()
    {
        variables = new VariableSystem;
        variables->Init();
        logger = new LoggerSystem;
        // A failed ASSERT leaves only this helper, so the calling test carries on past Start.
        ASSERT_TRUE(logger->Init());
    }

    void Stop()
    {
        // The null checks let Stop run twice, once in a test and again from TearDown.
        if (logger != nullptr) {
            logger->Destroy();
            delete logger;
            logger = nullptr;
        }
        if (variables != nullptr) {
            variables->Destroy();
            delete variables;
            variables = nullptr;
        }
    }

    static void LogEveryLevel()
    {
        // Each line carries its own level number, which is what LinesFrom predicts.
        LoggerSystem::LogTrace("line %d\n", 0);
        LoggerSystem::LogDebug("line %d\n", 1);
        LoggerSystem::LogInfo("line %d\n", 2);
        LoggerSystem::LogProf("line %d\n", 3);
        LoggerSystem::LogWaring("line %d\n", 4);
        LoggerSystem::LogError("line %d\n", 5);
        LoggerSystem::LogFatal("line %d\n", 6);
    }

    // The lines LogEveryLevel writes at levels from..6.
    static std::string LinesFrom(int from)
    {
        std::string text;
        for (int level = from; level <= 6; ++level) {
            text += std::string("[") + kLevelNames[level] + "]14:03:09 : line " + std::to_string(level) + "\n";
        }
        return text;
    }

    // The default name applies when the configuration gives no FileLogName or FileLogExtName.
    std::string LogFile(const std::string& name = "TarnhollowApp-20260312.lc") const
    {
        return folders.documents.Path() + name;
    }

    ScopedFolders folders;
    ScopedTestClock clock;
    VariableSystem* variables = nullptr;
    LoggerSystem* logger = nullptr;
};

TEST_F(LoggerSystemTest, FileLevelFiltersLines)
{
    struct Case
    {
        const char* level;
        int firstWritten;
    } cases[] = {{"0", 0}, {"3", 3}, {"4", 4}, {"6", 6}, {"7", 5}, {"-1", 5}, {"abc", 0}};
    for (const Case& c : cases) {
        // Removed per case because later runs on the same day append to the file.
        std::filesystem::remove(LogFile());
        WriteLogConfig(std::string("<FileLogMode value=\"1\" />\n<FileLogLevel value=\"") + c.level + "\" />\n");
        Start();
        LogEveryLevel();
        Stop();
        EXPECT_EQ(LinesFrom(c.firstWritten), ReadFile(LogFile())) << "FileLogLevel " << c.level;
    }
}

TEST_F(LoggerSystemTest, ConsoleLevelFiltersLines)
{
    struct Case
    {
        const char* mode;
        const char* level;
        std::string expected;
    } cases[] = {
        {"1", "0", LinesFrom(0)}, {"1", "3", LinesFrom(3)}, {"1", "9", LinesFrom(5)},
        {"0", "0", ""},           {nullptr, "0", ""},
    };
    for (const Case& c : cases) {
        std::string config = std::string("<ConsoleLogLevel value=\"") + c.level + "\" />\n";
        if (c.mode != nullptr) {
            config += std::string("<ConsoleLogMode value=\"") + c.mode + "\" />\n";
        }
        WriteLogConfig(config);
        Start();
        ::testing::internal::CaptureStdout();
        LogEveryLevel();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        Stop();
        EXPECT_EQ(c.expected, printed) << "mode " << (c.mode ? c.mode : "absent") << " level " << c.level;
        // No case turns file output on, so no log file appears.
        EXPECT_FALSE(FileExists(LogFile()));
    }
}

TEST_F(LoggerSystemTest, BothOutputsTakeTheSameLineWithTheirOwnLevel)
{
    WriteLogConfig("<FileLogMode value=\"1\" /><FileLogLevel value=\"5\" />"
                   "<ConsoleLogMode value=\"1\" /><ConsoleLogLevel value=\"2\" />");
    Start();
    ::testing::internal::CaptureStdout();
    // INFO passes the console level 2 but not the file level 5, so only the error line reaches the
    // file.
    LoggerSystem::LogInfo("Init %s Success\n", "EventSystem");
    LoggerSystem::LogError("code=%d text=%s\n", 42, "oops");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ("[INFO]14:03:09 : Init EventSystem Success\n[ERROR]14:03:09 : code=42 text=oops\n", printed);
    EXPECT_EQ("[ERROR]14:03:09 : code=42 text=oops\n", ReadFile(LogFile()));
}

TEST_F(LoggerSystemTest, LogFileIsNamedAfterTheStartingDayAndAppended)
{
    WriteLogConfig("<FileLogMode value=\"1\" /><FileLogName value=\"Client\" /><FileLogExtName value=\"log\" />");

    clock.SetSecond(kSomeThursday);
    Start();
    LoggerSystem::LogInfo("first run\n");
    // Past midnight the run keeps its file.
    clock.Advance(12LL * 3600 * 1000000);
    LoggerSystem::LogInfo("after midnight\n");
    Stop();

    clock.SetSecond(kSomeThursday + 60);
    Start();
    LoggerSystem::LogInfo("second run\n");
    Stop();

    clock.SetSecond(kSomeThursday + 86400);
    Start();
    LoggerSystem::LogInfo("next day\n");
    Stop();

    // The day in the name is fixed when the logger starts: the line written after midnight stays
    // in the first file, a restart on the same day appends, and a start on the next day opens a
    // new file.
    EXPECT_EQ("[INFO]14:03:09 : first run\n"
              "[INFO]02:03:09 : after midnight\n"
              "[INFO]14:04:09 : second run\n",
              ReadFile(LogFile("Client-20260312.log")));
    EXPECT_EQ("[INFO]14:03:09 : next day\n", ReadFile(LogFile("Client-20260313.log")));
}

TEST_F(LoggerSystemTest, LogFileStaysInTheDocumentsFolder)
{
    struct Case
    {
        const char* name;
        const char* ext;
        const char* file;
    } cases[] = {
        {"../escape", "lc", "TarnhollowApp-20260312.lc"},
        {"/tmp/abs", "txt", "TarnhollowApp-20260312.txt"},
        {"Client", "x/../../y", "Client-20260312.lc"},
    };
    for (const Case& c : cases) {
        WriteLogConfig(std::string("<FileLogMode value=\"1\" /><FileLogName value=\"") + c.name +
                       "\" /><FileLogExtName value=\"" + c.ext + "\" />");
        Start();
        LoggerSystem::LogInfo("%s\n", c.name);
        Stop();
        EXPECT_EQ(std::string("[INFO]14:03:09 : ") + c.name + "\n", ReadFile(LogFile(c.file))) << c.name;
    }
}

TEST_F(LoggerSystemTest, WithoutConfigurationNothingIsWritten)
{
    Start();
    ::testing::internal::CaptureStdout();
    LogEveryLevel();
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
    // Without a log.xml both outputs stay off and not even an empty file is created.
    EXPECT_TRUE(std::filesystem::is_empty(folders.documents.Path()));
}

TEST_F(LoggerSystemTest, UnopenableLogFileSwitchesFileOutputOff)
{
    WriteLogConfig("<FileLogMode value=\"1\" /><ConsoleLogMode value=\"1\" />");
    // The documents folder points into a nonexistent folder, yet Start still succeeds and console
    // output keeps working.
    PlatformPaths::SetDocumentDir(folders.documents.Path() + "missing/folder");
    Start();
    ::testing::internal::CaptureStdout();
    LoggerSystem::LogInfo("still on the console\n");
    EXPECT_EQ("[INFO]14:03:09 : still on the console\n", ::testing::internal::GetCapturedStdout());
}

TEST_F(LoggerSystemTest, OverlongLineIsCutToTheWorkBuffer)
{
    WriteLogConfig("<FileLogMode value=\"1\" />");
    Start();
    const std::string huge(20000, 'x');
    LoggerSystem::LogWaring("%s%s\n", huge.c_str(), huge.c_str());
    LoggerSystem::LogWaring("after\n");
    Stop();

    const std::string prefix = "[WARING]14:03:09 : ";
    // Prefix and text together fill LINE_BUFFER_SIZE - 1 characters; the newline of the format is
    // cut off too, so the next line's prefix follows directly.
    const std::string expected = prefix + std::string(LoggerSystem::LINE_BUFFER_SIZE - 1 - prefix.size(), 'x') +
                                 prefix + "after\n";
    EXPECT_EQ(expected, ReadFile(LogFile()));
}

TEST_F(LoggerSystemTest, LoggingWithoutALoggerDoesNothing)
{
    ASSERT_EQ(nullptr, LoggerSystem::GetSingletonPtr());
    ::testing::internal::CaptureStdout();
    LogEveryLevel();
    LoggerSystem::LogText(2, "text\n");
    // A null format is accepted as well, with no logger to write anything.
    LoggerSystem::LogInfo(nullptr);
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());

    WriteLogConfig("<ConsoleLogMode value=\"1\" />");
    Start();
    // After Destroy the logger object still exists, but nothing is printed.
    logger->Destroy();
    ::testing::internal::CaptureStdout();
    LogEveryLevel();
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
}

TEST_F(LoggerSystemTest, TextIsLoggedWithoutFormatting)
{
    WriteLogConfig("<ConsoleLogMode value=\"1\" />");
    Start();
    ::testing::internal::CaptureStdout();
    LoggerSystem::LogText(LoggerSystem::LEVEL_DEBUG, "100% %s %n\n");
    // Level 7 lies outside 0 to 6, so this text is not written at all.
    LoggerSystem::LogText(7, "out of range\n");
    EXPECT_EQ("[DEBUG]14:03:09 : 100% %s %n\n", ::testing::internal::GetCapturedStdout());
}

} // namespace

#if __has_include("cocos2d.h")
#include "cocos2d.h"

namespace {

TEST_F(LoggerSystemTest, EngineLogLinesGoThroughTheLoggerWhileItLives)
{
    WriteLogConfig("<ConsoleLogMode value=\"1\" /><FileLogMode value=\"1\" /><FileLogLevel value=\"3\" />");
    Start();
    ::testing::internal::CaptureStdout();
    cocos2d::CCLog("texture %s missing", "a.png");
    // While the logger lives, an engine log line is printed as INFO with a newline added.
    EXPECT_EQ("[INFO]14:03:09 : texture a.png missing\n", ::testing::internal::GetCapturedStdout());
    Stop();
    // The file level 3 is above INFO, so the file receives no line.
    EXPECT_EQ("", ReadFile(LogFile()));

    ::testing::internal::CaptureStdout();
    cocos2d::CCLog("after the logger");
    // Once the logger is stopped, the engine prints the bare text with only a newline added.
    EXPECT_EQ("after the logger\n", ::testing::internal::GetCapturedStdout());
}

} // namespace
#endif
