// Typed reads of the settings store with 500 settings loaded, as the
// per-frame code does them.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "PlatformPaths.h"
#include "VariableSystem.h"

namespace {

// 10 sections of 50 keys give the 500 settings.
const int kSections = 10;
const int kKeysPerSection = 50;

// One section and key pair, as written to the file.
struct Names
{
    std::string section;
    std::string key;
};

// A store with 500 settings read from a configuration file.
class LoadedStore
{
public:
    // Writes the configuration file, points the resource and document paths at the temporary
    // folder, then calls store.Init().
    LoadedStore()
    {
        std::string dir = (std::filesystem::temp_directory_path() / "systems-bench-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, hence the writable buffer; on failure m_Dir stays
        // empty and the destructor removes nothing.
        if (mkdtemp(dir.data()) == nullptr) {
            return;
        }
        m_Dir = dir;
        std::filesystem::create_directories(m_Dir + "/resource/config");
        std::ofstream out(m_Dir + "/resource/config/system.xml");
        out << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
        for (int s = 0; s < kSections; ++s) {
            const std::string section = "SECTION" + std::to_string(s);
            out << "<" << section << ">\n";
            for (int k = 0; k < kKeysPerSection; ++k) {
                // The key carries its section name, e.g. "SettingNumber3OfSECTION2", so no key
                // repeats across sections.
                const std::string key = "SettingNumber" + std::to_string(k) + "Of" + section;
                // For s = 2 and k = 3 the value is "23.25"; every value has the same shape, so the
                // int, float, bool and string reads all parse the same text.
                out << "    <" << key << " value=\"" << (k * 7 + s) << ".25\" />\n";
                // Names are kept in file order for the read loops to cycle over.
                names.push_back({section, key});
            }
            out << "</" << section << ">\n";
        }
        // Closed before store.Init(), so the whole file is flushed to disk first.
        out.close();
        PlatformPaths::SetResourceDir(m_Dir);
        PlatformPaths::SetDocumentDir(m_Dir + "/documents");
        store.Init();
    }

    ~LoadedStore()
    {
        if (!m_Dir.empty()) {
            std::error_code ignored;
            // The error_code overload keeps a failed removal from throwing inside a destructor.
            std::filesystem::remove_all(m_Dir, ignored);
        }
    }

    VariableSystem store;
    std::vector<Names> names;

private:
    std::string m_Dir;
};

// One store shared by all the read benchmarks, built on first use and removed at program exit.
LoadedStore& Store()
{
    static LoadedStore s_Store;
    return s_Store;
}

void BM_GetInt(benchmark::State& state)
{
    LoadedStore& loaded = Store();
    size_t i = 0;
    for (auto _ : state) {
        // Cycles through all 500 names, so reads spread over the whole store instead of one key.
        const Names& n = loaded.names[i++ % loaded.names.size()];
        int value = 0;
        benchmark::DoNotOptimize(loaded.store.GetVariable(3, n.section.c_str(), n.key.c_str(), &value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetInt);

void BM_GetFloat(benchmark::State& state)
{
    LoadedStore& loaded = Store();
    size_t i = 0;
    for (auto _ : state) {
        const Names& n = loaded.names[i++ % loaded.names.size()];
        float value = 0;
        benchmark::DoNotOptimize(loaded.store.GetVariable(3, n.section.c_str(), n.key.c_str(), &value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetFloat);

void BM_GetBool(benchmark::State& state)
{
    LoadedStore& loaded = Store();
    size_t i = 0;
    for (auto _ : state) {
        const Names& n = loaded.names[i++ % loaded.names.size()];
        bool value = false;
        benchmark::DoNotOptimize(loaded.store.GetVariable(3, n.section.c_str(), n.key.c_str(), &value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetBool);

void BM_GetString(benchmark::State& state)
{
    LoadedStore& loaded = Store();
    size_t i = 0;
    // One buffer for the whole loop; the call is passed its size.
    char value[256];
    for (auto _ : state) {
        const Names& n = loaded.names[i++ % loaded.names.size()];
        benchmark::DoNotOptimize(
            loaded.store.GetVariable(3, n.section.c_str(), n.key.c_str(), value, sizeof(value)));
        benchmark::DoNotOptimize(value[0]);
    }
}
BENCHMARK(BM_GetString);

// A setting that is not there (callers then keep their default).
void BM_GetMissing(benchmark::State& state)
{
    LoadedStore& loaded = Store();
    for (auto _ : state) {
        int value = 30;
        // The file only holds SECTION0 to SECTION9, so this lookup misses; value starts at 30 for
        // the caller's default.
        benchmark::DoNotOptimize(loaded.store.GetVariable(3, "SYS", "FPS", &value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetMissing);

} // namespace
