#ifndef CORE_SYSTEM_LOGGERSYSTEM_H
#define CORE_SYSTEM_LOGGERSYSTEM_H

#include <cstdarg>

#include "common/Singleton2.h"

namespace cobra_win {
class ILogger;
}

#if defined(__GNUC__)
#define LOGGER_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define LOGGER_PRINTF_FORMAT(fmt, args)
#endif

// The client's diagnostic log. A line has one of seven levels and goes to
// the console and to a dated file in the documents folder, each output
// switched on and filtered by its own lowest level (section "Log" of the
// log configuration, source 1).
//
// The Log operations may be called at any time: while no logger exists
// (early start-up, late shut-down) they do nothing. Callers end their
// texts with "\n"; the logger adds no line break.
class LoggerSystem : public cobra_win::Singleton2<LoggerSystem>
{
public:
    enum Level
    {
        LEVEL_TRACE = 0,
        LEVEL_DEBUG = 1,
        LEVEL_INFO = 2,
        LEVEL_PROF = 3,
        LEVEL_WARING = 4,
        LEVEL_ERROR = 5,
        LEVEL_FATAL = 6,
    };

    // The work buffer of one line, prefix included; longer lines are cut.
    enum { LINE_BUFFER_SIZE = 10240 };

    LoggerSystem();
    virtual ~LoggerSystem();

    bool Init();
    void Tick();
    void Destroy();

    static void LogTrace(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);
    static void LogDebug(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);
    static void LogInfo(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);
    static void LogProf(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);
    static void LogWaring(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);
    static void LogError(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);
    static void LogFatal(const char* pFormat, ...) LOGGER_PRINTF_FORMAT(1, 2);

    // Logs a text as it is (no format is applied) at a level.
    static void LogText(int level, const char* pText);

    static void LogV(int level, const char* pFormat, va_list args) LOGGER_PRINTF_FORMAT(2, 0);

private:
    static void LogAt(int level, const char* pFormat, ...) LOGGER_PRINTF_FORMAT(2, 3);
    void Write(int level, const char* pFormat, va_list args) LOGGER_PRINTF_FORMAT(3, 0);

    bool m_bConsoleOn;
    int m_iConsoleLevel;
    cobra_win::ILogger* m_pConsoleLogger;
    bool m_bFileOn;
    int m_iFileLevel;
    cobra_win::ILogger* m_pFileLogger;
};

#endif
