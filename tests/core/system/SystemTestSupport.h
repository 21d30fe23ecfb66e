#ifndef TESTS_CORE_SYSTEM_SYSTEMTESTSUPPORT_H
#define TESTS_CORE_SYSTEM_SYSTEMTESTSUPPORT_H

#include <stdlib.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PlatformPaths.h"
#include "SystemClock.h"

// A folder of its own under the temporary directory, removed at the end.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "systems-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_Path = pattern + "/";
        }
    }
    ~TempDir()
    {
        if (!m_Path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_Path, ignored);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_Path; }

    std::string Write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = m_Path + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        return path.string();
    }

private:
    std::string m_Path;
};

inline bool FileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A clock the test sets by hand; local time is UTC so that results do not
// depend on the machine's zone.
class TestClock : public ISystemClock
{
public:
    long long GetMicroSecond() const override { return m_Micro; }
    void ToLocalTime(long long seconds, struct tm* pOut) const override
    {
        const time_t t = static_cast<time_t>(seconds);
        gmtime_r(&t, pOut);
    }

    void SetSecond(long long seconds) { m_Micro = seconds * 1000000LL; }
    void SetMicroSecond(long long micro) { m_Micro = micro; }
    void Advance(long long micro) { m_Micro += micro; }

private:
    long long m_Micro = 0;
};

// Installs a test clock for the life of the object.
class ScopedTestClock : public TestClock
{
public:
    ScopedTestClock() { SystemClock::Install(this); }
    ~ScopedTestClock() override { SystemClock::Install(nullptr); }
};

// Points the resource and documents folders at two fresh temporary folders.
class ScopedFolders
{
public:
    ScopedFolders()
    {
        PlatformPaths::SetResourceDir(resources.Path());
        PlatformPaths::SetDocumentDir(documents.Path());
    }
    ~ScopedFolders()
    {
        PlatformPaths::SetResourceDir("");
        PlatformPaths::SetDocumentDir("");
    }

    TempDir resources;
    TempDir documents;
};

// 2026-03-12 14:03:09 UTC.
const long long kSomeThursday = 1773324189LL;

#endif
