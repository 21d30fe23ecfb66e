// A full DBSystem::Init over a generated large table set: the demo resources
// with 5,000 system texts, 1,500 card templates, 1,500 equipment templates,
// 2,000 items and 3,000 stages, loaded from the text files and from the
// table database built from them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "CardTemplateDataManager.h"
#include "DBSystem.h"
#include "MissionDataManager.h"
#include "SysLangDataManager.h"
#include "PlatformPaths.h"
#include "VariableSystem.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CRLF line ends that Enlarge searches for.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Keeps empty fields: "a\t\tb" gives {"a", "", "b"} and an empty line gives {""}.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = line.find(separator, from);
        parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// The reverse of Split, with TAB between parts.
std::string Join(const std::vector<std::string>& parts)
{
    std::string line;
    for (size_t i = 0; i < parts.size(); ++i) {
        line += (i ? "\t" : "") + parts[i];
    }
    return line;
}

// Rewrites a demo table with `rows` copies of its first data row; shape(i,
// columns) sets the key columns of copy i.
void Enlarge(const std::string& path, int rows, void (*shape)(int, std::vector<std::string>&))
{
    std::string text = ReadAll(path);
    // The header ends at the first CRLF and the first data row at the second; the rows after it
    // are not kept, so the result is the header plus the copies.
    size_t headerEnd = text.find("\r\n");
    size_t rowEnd = text.find("\r\n", headerEnd + 2);
    std::vector<std::string> columns = Split(text.substr(headerEnd + 2, rowEnd - headerEnd - 2), '\t');
    std::string out = text.substr(0, headerEnd + 2);
    for (int i = 0; i < rows; ++i) {
        // Column 0 becomes 1..rows before shape runs, so shape can still overwrite it.
        columns[0] = std::to_string(i + 1);
        shape(i, columns);
        out += Join(columns) + "\r\n";
    }
    std::ofstream(path, std::ios::binary) << out;
}

struct LargeSet {
    std::string textRoot;
    std::string databaseRoot;

    LargeSet()
    {
        char pattern[] = "/tmp/content-bench-XXXXXX";
        // Everything lives under this one temporary base, which the destructor removes.
        std::string base = mkdtemp(pattern);
        textRoot = base + "/text";
        databaseRoot = base + "/db";
        fs::create_directories(textRoot);
        fs::copy(std::string(CLIENT_SOURCE_DIR) + "/resources/resource", textRoot + "/resource",
                 fs::copy_options::recursive);
        const std::string data = textRoot + "/resource/data/";
        // The copied game.data is removed, so the text root holds only text tables; the database
        // root is built from the enlarged texts below.
        fs::remove(data + "game.data");
        Enlarge(data + "syslang.txt", 5000, [](int i, std::vector<std::string>& c) {
            c[1] = std::to_string(i);
            c[2] = "System text " + std::to_string(i) + " with a line<br>break";
        });
        // Card ids 1001..2500; equipment and items below get their own id ranges the same way.
        Enlarge(data + "cardtemplate.txt", 1500, [](int i, std::vector<std::string>& c) { c[1] = std::to_string(1001 + i); });
        Enlarge(data + "equip.txt", 1500, [](int i, std::vector<std::string>& c) { c[1] = std::to_string(3001 + i); });
        Enlarge(data + "item.txt", 2000, [](int i, std::vector<std::string>& c) { c[1] = std::to_string(10001 + i); });
        // 3000 stages as 60 maps of 50: i = 0 is stage 1 of map 1, and i = 2999 is stage 50 of map
        // 60.
        Enlarge(data + "guanka.txt", 3000, [](int i, std::vector<std::string>& c) {
            c[1] = std::to_string(i % 50 + 1);  // stage within the map
            c[2] = std::to_string(i / 50 + 1);  // map
        });
        const std::string build = "sh '" + std::string(CLIENT_SOURCE_DIR) + "/tools/tables/build_tables.sh' '" +
                                  textRoot + "' '" + databaseRoot + "' > /dev/null";
        // On failure databaseRoot is cleared, and RunInit treats an empty root as a reason to
        // skip.
        if (std::system(build.c_str()) != 0) {
            databaseRoot.clear();
        }
    }

    // Removes the base directory, the parent of the text root.
    ~LargeSet() { fs::remove_all(fs::path(textRoot).parent_path()); }
};

// One large set shared by both benchmarks, built on first use.
LargeSet& Set()
{
    static LargeSet set;
    return set;
}

void RunInit(benchmark::State& state, bool fromDatabase)
{
    const std::string& root = fromDatabase ? Set().databaseRoot : Set().textRoot;
    if (root.empty()) {
        state.SkipWithError("the table database could not be built (sqlite3 missing?)");
        return;
    }
    VariableSystem variables;
    // Selects the load source for DBSystem::Init.
    variables.SetVariable(3, "SYS", "DataLoadFromDB", fromDatabase);
    PlatformPaths::SetResourceDir(root);
    for (auto _ : state) {
        // A fresh DBSystem per iteration; only Init is timed, while the counters and Destroy run
        // with timing paused.
        DBSystem db;
        if (!db.Init()) {
            state.SkipWithError("DBSystem::Init failed");
            break;
        }
        state.PauseTiming();
        // The counters are read after Init and before Destroy, so they show the row counts this
        // load produced.
        state.counters["texts"] = static_cast<double>(SysLangDataManager::GetSingletonPtr()->GetItemCount());
        state.counters["cards"] = static_cast<double>(CardTemplateDataManager::GetSingletonPtr()->GetItemCount());
        state.counters["stages"] = static_cast<double>(MissionDataManager::GetSingletonPtr()->GetItemCount());
        db.Destroy();
        state.ResumeTiming();
    }
    // Resets the resource directory once the loop ends.
    PlatformPaths::SetResourceDir("");
}

void BM_DBSystemInitFromText(benchmark::State& state)
{
    RunInit(state, false);
}

void BM_DBSystemInitFromDatabase(benchmark::State& state)
{
    RunInit(state, true);
}

BENCHMARK(BM_DBSystemInitFromText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DBSystemInitFromDatabase)->Unit(benchmark::kMillisecond);

} // namespace
