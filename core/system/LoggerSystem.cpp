/*
 * Writes formatted diagnostic lines to up to two outputs, a console logger and a dated file
 * logger. Init reads the switches, levels and file name from the variable system, then creates the
 * outputs. It also routes the engine's log through LogV when the engine header is present. The
 * static Log calls all reach LogV, which checks that the singleton exists and the level is in
 * range before Write. Write builds one line in a stack buffer as a time-stamped prefix plus the
 * formatted text, and hands it to each output whose lowest level allows it. Destroy undoes Init,
 * and the destructor calls it.
 */
#include "LoggerSystem.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "PlatformPaths.h"
#include "SystemClock.h"
#include "VariableSystem.h"
#include "common/FileLoader.h"
#include "logger/ConsoleLogger.h"
#include "logger/ILogger.h"

#if __has_include("cocos2d.h")
#include "cocos2d.h"
#define LOGGER_HAS_ENGINE_LOG 1
#endif

namespace {

// Indexed by level, so the order must match the Level enum from TRACE (0) to FATAL (6). Each entry
// takes hour, minute and second. LogV's range check is what keeps the index inside this table.
const char* const kPrefixes[] = {
    "[TRACE]%02d:%02d:%02d : ",
    "[DEBUG]%02d:%02d:%02d : ",
    "[INFO]%02d:%02d:%02d : ",
    "[PROF]%02d:%02d:%02d : ",
    "[WARING]%02d:%02d:%02d : ",
    "[ERROR]%02d:%02d:%02d : ",
    "[FATAL]%02d:%02d:%02d : ",
};

// The log file of one run: the documents folder + name + "-" + YYYYMMDD +
// "." + extension, dated by the clock when it is opened and kept for the
// whole run. Appended to; every line is flushed at once.
class DatedFileLogger : public cobra_win::ILogger
{
public:
    // Builds the path and opens the file once. Failing to open returns false, and Init then
    // switches file logging off.
    bool open(const std::string& dir, const std::string& name, const std::string& ext)
    {
        struct tm now;
        SystemClock::LocalTime(SystemClock::NowSecond(), &now);
        char date[32];
        // tm_year counts from 1900 and tm_mon from 0, hence the additions. The result is
        // "-YYYYMMDD." to sit between the name and the extension.
        snprintf(date, sizeof(date), "-%04d%02d%02d.", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
        const std::string path = dir + name + date + ext;
        return m_File.load(path.c_str(), 3);
    }

    int write(const char* pText) override
    {
        // Empty texts are skipped. The result is 1 whether or not anything was written.
        if (pText[0] != 0) {
            m_File.write(pText);
            m_File.flush();
        }
        return 1;
    }

private:
    cobra_win::FileLoader m_File;
};

#ifdef LOGGER_HAS_ENGINE_LOG
// The engine's log lines come without a line feed; they are logged at INFO.
void LogEngineLine(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);

// Exists to carry the printf-format attribute, so the engine text is passed as a "%s" argument and
// never used as a format.
void LogEngineLine(const char* pFormat, ...)
{
    va_list args;
    va_start(args, pFormat);
    LoggerSystem::LogV(LoggerSystem::LEVEL_INFO, pFormat, args);
    va_end(args);
}

// A null engine text still logs a prefix and a line feed.
void EngineLogSink(const char* pText)
{
    LogEngineLine("%s\n", pText ? pText : "");
}

// Makes the sink install happen once even if Init runs again. Destroy restores the saved previous
// sink.
bool g_bEngineSinkInstalled = false;
cocos2d::CCLogSink g_PreviousEngineSink = nullptr;
#endif

// The unsigned cast turns negatives into huge values, so one comparison catches both ends. For
// example, -1 and 9 both become ERROR (5), while 3 stays PROF.
int ClampLevel(int level)
{
    return static_cast<unsigned>(level) > static_cast<unsigned>(LoggerSystem::LEVEL_FATAL) ? LoggerSystem::LEVEL_ERROR
                                                                                              : level;
}

} // namespace

// All outputs start off, so logging before Init writes nothing.
LoggerSystem::LoggerSystem()
    : m_bConsoleOn(false), m_iConsoleLevel(0), m_pConsoleLogger(nullptr), m_bFileOn(false), m_iFileLevel(0),
      m_pFileLogger(nullptr)
{
}

LoggerSystem::~LoggerSystem()
{
    Destroy();
}

bool LoggerSystem::Init()
{
    Destroy(); // a second Init starts afresh
    bool consoleOn = false;
    int consoleLevel = 0;
    bool fileOn = false;
    int fileLevel = 0;
    char fileName[VariableEntry::TEXT_SIZE] = "TarnhollowApp";
    char extName[VariableEntry::TEXT_SIZE] = "lc";
    int maxSize = 524288000;

    VariableSystem* pVariables = VariableSystem::GetSingletonPtr();
    if (pVariables != nullptr) {
        const int source = VariableSystem::SOURCE_LOG;
        pVariables->GetVariable(source, "Log", "ConsoleLogMode", &consoleOn);
        pVariables->GetVariable(source, "Log", "ConsoleLogLevel", &consoleLevel);
        pVariables->GetVariable(source, "Log", "FileLogMode", &fileOn);
        pVariables->GetVariable(source, "Log", "FileLogLevel", &fileLevel);
        pVariables->GetVariable(source, "Log", "FileLogName", fileName, sizeof(fileName));
        pVariables->GetVariable(source, "Log", "FileLogExtName", extName, sizeof(extName));
        // Read for completeness; the log files are not limited in size.
        pVariables->GetVariable(source, "Log", "FileLogMaxSize", &maxSize);
    }

    // The file stays in the documents folder: a name or extension with a
    // path in it gives way to the default.
    if (strchr(fileName, '/') != nullptr) {
        strcpy(fileName, "TarnhollowApp");
    }
    if (strchr(extName, '/') != nullptr) {
        strcpy(extName, "lc");
    }

    // Levels are clamped here so that Write's comparisons only ever see 0 to 6.
    m_bConsoleOn = consoleOn;
    m_iConsoleLevel = ClampLevel(consoleLevel);
    m_bFileOn = fileOn;
    m_iFileLevel = ClampLevel(fileLevel);

    // The file is opened before it is stored. A folder or file that cannot be opened leaves file
    // logging off, and Init still returns true.
    if (m_bFileOn) {
        DatedFileLogger* pFile = new DatedFileLogger;
        if (pFile->open(PlatformPaths::GetDocumentDir(), fileName, extName)) {
            m_pFileLogger = pFile;
        } else {
            delete pFile;
            m_bFileOn = false;
        }
    }
    if (m_bConsoleOn) {
        m_pConsoleLogger = new cobra_win::ConsoleLogger;
    }
#ifdef LOGGER_HAS_ENGINE_LOG
    // The engine's own log lines go through this logger from now on.
    if (!g_bEngineSinkInstalled) {
        // The returned sink is kept so that Destroy can put it back.
        g_PreviousEngineSink = cocos2d::CCSetLogSink(EngineLogSink);
        g_bEngineSinkInstalled = true;
    }
#endif
    return true;
}

void LoggerSystem::Tick()
{
}

// Every pointer is nulled after deletion, so a second call (Init's, then the destructor's) deletes
// nothing twice.
void LoggerSystem::Destroy()
{
#ifdef LOGGER_HAS_ENGINE_LOG
    if (g_bEngineSinkInstalled) {
        cocos2d::CCSetLogSink(g_PreviousEngineSink);
        g_bEngineSinkInstalled = false;
        g_PreviousEngineSink = nullptr;
    }
#endif
    delete m_pConsoleLogger;
    m_pConsoleLogger = nullptr;
    delete m_pFileLogger;
    m_pFileLogger = nullptr;
    m_bConsoleOn = false;
    m_bFileOn = false;
}

void LoggerSystem::Write(int level, const char* pFormat, va_list args)
{
    // An output takes a line only when its lowest level is at most the line's level. With a file
    // level of INFO (2), DEBUG (1) is dropped and WARING (4) is written. The buffer is not filled
    // when no output wants the line.
    const bool toFile = m_bFileOn && m_pFileLogger != nullptr && m_iFileLevel <= level;
    const bool toConsole = m_bConsoleOn && m_pConsoleLogger != nullptr && m_iConsoleLevel <= level;
    if (!toFile && !toConsole) {
        return;
    }

    char buffer[LINE_BUFFER_SIZE];
    struct tm now;
    SystemClock::LocalTime(SystemClock::NowSecond(), &now);
    // Gives, for example, "[INFO]14:05:09 : ". A negative result from snprintf is treated as an
    // empty prefix.
    int used = snprintf(buffer, sizeof(buffer), kPrefixes[level], now.tm_hour, now.tm_min, now.tm_sec);
    if (used < 0) {
        used = 0;
        buffer[0] = 0;
    }
    // The text is only added while room is left after the prefix. A formatting error ends the line
    // right after the prefix.
    if (static_cast<size_t>(used) < sizeof(buffer) - 1) {
        // vsnprintf cuts a long line at the end of the buffer.
        if (vsnprintf(buffer + used, sizeof(buffer) - used, pFormat, args) < 0) {
            buffer[used] = 0;
        }
    }

    if (toFile) {
        m_pFileLogger->write(buffer);
    }
    if (toConsole) {
        m_pConsoleLogger->write(buffer);
    }
}

void LoggerSystem::LogV(int level, const char* pFormat, va_list args)
{
    LoggerSystem* pLogger = GetSingletonPtr();
    // Rejecting levels outside 0 to 6 here is what makes kPrefixes[level] in Write stay in bounds.
    if (pLogger == nullptr || pFormat == nullptr || level < LEVEL_TRACE || level > LEVEL_FATAL) {
        return;
    }
    pLogger->Write(level, pFormat, args);
}

void LoggerSystem::LogText(int level, const char* pText)
{
    if (pText != nullptr) {
        // The "%s" format keeps percent signs in the text from being read as conversions.
        LogAt(level, "%s", pText);
    }
}

void LoggerSystem::LogAt(int level, const char* pFormat, ...)
{
    va_list args;
    va_start(args, pFormat);
    LogV(level, pFormat, args);
    va_end(args);
}

// Each public variadic call turns its arguments into a va_list for LogV. va_start needs pFormat to
// be the last named parameter.
#define LOGGER_FORWARD(level)          \
    va_list args;                      \
    va_start(args, pFormat);           \
    LogV(level, pFormat, args);        \
    va_end(args)

void LoggerSystem::LogTrace(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_TRACE); }
void LoggerSystem::LogDebug(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_DEBUG); }
void LoggerSystem::LogInfo(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_INFO); }
void LoggerSystem::LogProf(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_PROF); }
void LoggerSystem::LogWaring(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_WARING); }
void LoggerSystem::LogError(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_ERROR); }
void LoggerSystem::LogFatal(const char* pFormat, ...) { LOGGER_FORWARD(LEVEL_FATAL); }
