/*
 * Appends log text to a file whose name joins a directory, a base name, the opening day's date and
 * an extension. The setters must run before open, which fixes the name and opens the file in
 * append mode. Every write is flushed at once.
 */
#include "logger/FileLogger.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/String.h"

namespace cobra_win {

FileLogger::FileLogger()
    : m_bDated(true), m_pOpenTime(nullptr)
{
    std::memset(m_szDir, 0, sizeof(m_szDir));
    std::memset(m_szName, 0, sizeof(m_szName));
    std::memset(m_szExt, 0, sizeof(m_szExt));
    std::memset(&m_OpenTime, 0, sizeof(m_OpenTime));
    std::memset(m_szFileName, 0, sizeof(m_szFileName));
    // Extension used when set_ext is never called.
    copy(m_szExt, "xyz", kTextSize);
}

FileLogger::~FileLogger()
{
    m_Loader.close();
}

void FileLogger::set_dir(const char* pDir)
{
    std::memset(m_szDir, 0, sizeof(m_szDir));
    copy(m_szDir, pDir, kTextSize);
}

void FileLogger::set_name(const char* pName)
{
    std::memset(m_szName, 0, sizeof(m_szName));
    copy(m_szName, pName, kTextSize);
}

void FileLogger::set_ext(const char* pExt)
{
    std::memset(m_szExt, 0, sizeof(m_szExt));
    copy(m_szExt, pExt, kTextSize);
}

bool FileLogger::open()
{
    // The date is the local date at the time open is called, so opening again on a later day
    // starts a new file. m_szDir is joined to the name directly, so it must carry its own trailing
    // separator.
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &m_OpenTime);
    m_pOpenTime = &m_OpenTime;
    // The buffer holds the three texts at full length plus the date.
    std::snprintf(m_szFileName, sizeof(m_szFileName), "%s%s-%02d%02d%02d.%s", m_szDir, m_szName,
                  m_OpenTime.tm_year + 1900, m_OpenTime.tm_mon + 1, m_OpenTime.tm_mday, m_szExt);
    return m_Loader.load(m_szFileName, FileLoader::MODE_APPEND);
}

int FileLogger::write(const char* pPtr)
{
    m_Loader.write(pPtr);
    m_Loader.flush();
    return 1;
}

} // namespace cobra_win
