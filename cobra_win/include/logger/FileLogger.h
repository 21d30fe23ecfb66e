#ifndef COBRA_WIN_LOGGER_FILELOGGER_H
#define COBRA_WIN_LOGGER_FILELOGGER_H

#include <ctime>

#include "common/FileLoader.h"
#include "logger/ILogger.h"

namespace cobra_win {

// Appends log texts to <dir><name>-YYYYMMDD.<ext>, flushing after each one.
// The date is today's local date when open() runs; the file does not change
// at midnight.
class FileLogger : public ILogger
{
public:
    static const int kTextSize = 1024;

    FileLogger();
    ~FileLogger() override;

    // Each keeps up to 1,023 characters.
    void set_dir(const char* pDir);
    void set_name(const char* pName);
    void set_ext(const char* pExt);

    // Opens the dated file for appending; false when it cannot be opened.
    bool open();
    int write(const char* pPtr) override;

    // Whether the file name carries the date (always true).
    bool is_dated() const { return m_bDated; }
    // The file name the last open() used ("" before).
    const char* get_file_name() const { return m_szFileName; }

private:
    FileLoader m_Loader;
    char m_szDir[kTextSize];
    char m_szName[kTextSize];
    char m_szExt[kTextSize];
    bool m_bDated;
    std::tm* m_pOpenTime;

    std::tm m_OpenTime;
    char m_szFileName[3 * kTextSize + 32];
};

} // namespace cobra_win

#endif
