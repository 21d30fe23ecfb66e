#ifndef TESTS_DATA_GAME_GAMETABLEFIXTURE_H
#define TESTS_DATA_GAME_GAMETABLEFIXTURE_H

// A temporary resource folder for table tests: tables are written into
// resource/data/ of it as CRLF text with a header line, and the log lines of
// the loaders are collected.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PlatformPaths.h"
#include "TableSource.h"

namespace game_test {

// n columns, each holding "1": a valid value for an int, byte, float or text
// column, so any table accepts it once the columns a test cares about are set.
inline std::vector<std::string> Cols(size_t n, const std::string& fill = "1")
{
    return std::vector<std::string>(n, fill);
}

// Sets column (1-based) to value.
inline std::vector<std::string> With(std::vector<std::string> cols, size_t column, const std::string& value)
{
    cols.at(column - 1) = value;
    return cols;
}

inline std::string Join(const std::vector<std::string>& cols)
{
    std::string line;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i != 0) {
            line += '\t';
        }
        line += cols[i];
    }
    return line;
}

class GameTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/game_tables_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Dir = pattern;
        ASSERT_EQ(std::system(("mkdir -p " + m_Dir + "/resource/data").c_str()), 0);
        PlatformPaths::SetResourceDir(m_Dir + "/");
        Logs().clear();
        table_source::SetLogObserver(&Observe);
    }

    void TearDown() override
    {
        table_source::SetLogObserver(nullptr);
        PlatformPaths::SetResourceDir("");
        std::system(("rm -rf " + m_Dir).c_str());
    }

    // Writes resource/data/<file>: a header line, then one line per row,
    // every line ended by CRLF.
    void WriteTable(const std::string& file, const std::vector<std::string>& rows)
    {
        std::ofstream out(m_Dir + "/resource/data/" + file, std::ios::binary);
        out << "header\r\n";
        for (const std::string& row : rows) {
            out << row << "\r\n";
        }
    }

    void WriteRows(const std::string& file, const std::vector<std::vector<std::string>>& rows)
    {
        std::vector<std::string> lines;
        for (const auto& cols : rows) {
            lines.push_back(Join(cols));
        }
        WriteTable(file, lines);
    }

    // Writes the rows and loads a fresh manager from them.
    template <class Manager>
    std::unique_ptr<Manager> Load(const std::string& file, const std::vector<std::vector<std::string>>& rows,
                                  bool expectSuccess = true)
    {
        WriteRows(file, rows);
        std::unique_ptr<Manager> manager(new Manager(false, false));
        EXPECT_EQ(manager->Init(), expectSuccess) << file;
        return manager;
    }

    // True when a collected log line holds text.
    static bool Logged(const std::string& text)
    {
        for (const std::string& line : Logs()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static std::vector<std::string>& Logs()
    {
        static std::vector<std::string> logs;
        return logs;
    }

    std::string m_Dir;

private:
    static void Observe(int, const std::string& line) { Logs().push_back(line); }
};

} // namespace game_test

#endif
