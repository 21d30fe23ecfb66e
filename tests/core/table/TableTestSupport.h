#ifndef TESTS_CORE_TABLE_TABLETESTSUPPORT_H
#define TESTS_CORE_TABLE_TABLETESTSUPPORT_H

// Small helpers of the table tests: a temporary folder, file writing, a
// watcher of the table log lines and a settings store.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PlatformPaths.h"
#include "TableSource.h"
#include "VariableSystem.h"

namespace table_test {

class TempDir
{
public:
    TempDir()
    {
        char pattern[] = "/tmp/tables-test-XXXXXX";
        char* made = mkdtemp(pattern);
        m_Path = made != nullptr ? made : "";
    }
    ~TempDir()
    {
        if (!m_Path.empty()) {
            nftw(
                m_Path.c_str(),
                [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }, 16,
                FTW_DEPTH | FTW_PHYS);
        }
    }
    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

inline void MakeDirs(const std::string& path)
{
    std::string part;
    for (size_t i = 0; i < path.size(); ++i) {
        part += path[i];
        if (path[i] == '/' || i + 1 == path.size()) {
            mkdir(part.c_str(), 0755);
        }
    }
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        MakeDirs(path.substr(0, slash));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Collects the table log lines while it lives.
class LogWatch
{
public:
    LogWatch()
    {
        Lines().clear();
        table_source::SetLogObserver(&LogWatch::Observe);
    }
    ~LogWatch() { table_source::SetLogObserver(nullptr); }

    bool Contains(const std::string& text) const
    {
        for (const std::string& line : Lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    const std::vector<std::string>& All() const { return Lines(); }
    void Clear() { Lines().clear(); }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Observe(int, const std::string& line) { Lines().push_back(line); }
};

// A settings store (not loaded from files) and the resource folder.
class Settings
{
public:
    explicit Settings(const std::string& resourceDir) : m_Variables(new VariableSystem())
    {
        PlatformPaths::SetResourceDir(resourceDir);
    }
    ~Settings() { PlatformPaths::SetResourceDir(""); }

    void SetSys(const char* key, bool value) { m_Variables->SetVariable(3, "SYS", key, value); }
    void SetSysText(const char* key, const char* value) { m_Variables->SetVariable(3, "SYS", key, value); }
    void SetAccountInt(const char* key, int value) { m_Variables->SetVariable(4, "SYS", key, value); }

private:
    std::unique_ptr<VariableSystem> m_Variables;
};

// The repository's demo resources.
inline std::string DemoResources()
{
    return std::string(CLIENT_SOURCE_DIR) + "/resources";
}

// Runs the database builder over a resource folder into out; true on success.
inline bool BuildDatabases(const std::string& root, const std::string& out, const std::string& windows = "")
{
    std::string command = "sh '" + std::string(CLIENT_SOURCE_DIR) + "/tools/tables/build_tables.sh' '" + root +
                          "' '" + out + "'";
    if (!windows.empty()) {
        command += " '" + windows + "'";
    }
    return std::system(command.c_str()) == 0;
}

// A table text: a header line, then one CRLF line per row of TAB-joined fields.
inline std::string TableText(const std::vector<std::vector<std::string>>& rows)
{
    std::string text = "Header\r\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            text += (i == 0 ? "" : "\t") + row[i];
        }
        text += "\r\n";
    }
    return text;
}

// A resource folder of its own, its settings and the table log.
class TableFixture
{
public:
    TableFixture() : settings(dir.Path()) {}

    // Writes resource/data/<file>.
    void Write(const std::string& file, const std::string& text) { WriteFile(dir / ("resource/data/" + file), text); }

    TempDir dir;
    Settings settings;
    LogWatch log;
};

} // namespace table_test

#endif
