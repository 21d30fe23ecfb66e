// Loading a generated 20,000-row, 30-column table from its text file and
// from the table database, next to a plain read of the same bytes and a
// line split over them (the speed a line reader can reach).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "PlatformPaths.h"
#include "TableColumns.h"
#include "TableDatabase.h"

namespace {

// Data rows in the generated file; the header line comes on top.
const int kRows = 20000;

// 30 columns: the dropped line number, 14 ints, 5 floats, 10 texts.
struct Wide : public TableRow<Wide> {
    // 14 int columns, matching the 14 int fields each generated row carries after its line number.
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0, i10 = 0, i11 = 0, i12 = 0,
        i13 = 0;
    float f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    // Each generated text, "resource/item_NNNNN_N.png", is 25 characters, so 32 bytes hold it with
    // its terminator.
    char t0[32] = {}, t1[32] = {}, t2[32] = {}, t3[32] = {}, t4[32] = {}, t5[32] = {}, t6[32] = {}, t7[32] = {},
         t8[32] = {}, t9[32] = {};

    // One entry per file column in file order: a skipped int for the line number, 14 ints, 5
    // floats and 10 texts, 30 in all. Built once on first call.
    static const TableColumns<Wide>& Columns()
    {
        static const TableColumns<Wide> columns = {
            SkipInt(),       Col<&Wide::i0>(),  Col<&Wide::i1>(),  Col<&Wide::i2>(),  Col<&Wide::i3>(),
            Col<&Wide::i4>(), Col<&Wide::i5>(),  Col<&Wide::i6>(),  Col<&Wide::i7>(),  Col<&Wide::i8>(),
            Col<&Wide::i9>(), Col<&Wide::i10>(), Col<&Wide::i11>(), Col<&Wide::i12>(), Col<&Wide::i13>(),
            Col<&Wide::f0>(), Col<&Wide::f1>(),  Col<&Wide::f2>(),  Col<&Wide::f3>(),  Col<&Wide::f4>(),
            Col<&Wide::t0>(), Col<&Wide::t1>(),  Col<&Wide::t2>(),  Col<&Wide::t3>(),  Col<&Wide::t4>(),
            Col<&Wide::t5>(), Col<&Wide::t6>(),  Col<&Wide::t7>(),  Col<&Wide::t8>(),  Col<&Wide::t9>(),
        };
        return columns;
    }
};

class WideTable : public TableDataManager<WideTable, VectorStore<Wide>>
{
public:
    // Named "wide", the same name as the text file and database table the fixture writes.
    WideTable(bool loadFromDB) : TableDataManager(loadFromDB, false, "wide") {}
};

struct Fixture {
    std::string dir;
    std::string text;

    Fixture()
    {
        // A writable array, since mkdtemp rewrites the XXXXXX in place.
        char pattern[] = "/tmp/tables-bench-XXXXXX";
        dir = mkdtemp(pattern);
        // Header: "Index" then Column2 to Column30, 30 names, with CRLF line ends like every row.
        text = "Index";
        for (int c = 2; c <= 30; ++c) {
            text += "\tColumn" + std::to_string(c);
        }
        text += "\r\n";
        char line[1024];
        for (int r = 1; r <= kRows; ++r) {
            // n tracks the bytes written so far; the longest row is about 5 + 14 * 7 + 5 * 6 + 10
            // * 26 = 393 bytes, well inside the 1024 byte buffer.
            int n = std::snprintf(line, sizeof(line), "%d", r);
            for (int c = 0; c < 14; ++c) {
                n += std::snprintf(line + n, sizeof(line) - n, "\t%d", r * 31 + c * 7);
            }
            for (int c = 0; c < 5; ++c) {
                // Values like "96.44": r % 97 before the point and 0, 11, 22, 33 or 44 after it.
                n += std::snprintf(line + n, sizeof(line) - n, "\t%d.%02d", r % 97, c * 11);
            }
            for (int c = 0; c < 10; ++c) {
                n += std::snprintf(line + n, sizeof(line) - n, "\tresource/item_%05d_%d.png", r, c);
            }
            // Exactly n bytes are appended, not the buffer's full size.
            text.append(line, static_cast<size_t>(n));
            text += "\r\n";
        }
        std::string data = dir + "/resource/data";
        std::string mk = "mkdir -p '" + data + "'";
        if (std::system(mk.c_str()) != 0) {
            std::abort();
        }
        // Binary mode, so the CRLF line ends reach the file unchanged.
        FILE* file = std::fopen((data + "/wide.txt").c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);

        sqlite3* db = nullptr;
        // The database holds the same text as one BLOB row in table wide, so both load paths read
        // identical bytes.
        sqlite3_open((data + "/game.data").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE wide(data BLOB)", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO wide VALUES(?)", -1, &insert, nullptr);
        // SQLITE_STATIC is enough because text outlives the statement, which is finalized two
        // calls later.
        sqlite3_bind_blob(insert, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
        sqlite3_close(db);
        // Points the resource directory at the root whose resource/data holds both files.
        PlatformPaths::SetResourceDir(dir);
    }
    ~Fixture()
    {
        std::string rm = "rm -rf '" + dir + "'";
        if (std::system(rm.c_str()) != 0) {
            std::fprintf(stderr, "could not remove %s\n", dir.c_str());
        }
    }
};

// One fixture shared by all four benchmarks, built on first use and removed at program exit.
Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

// Sizes the buffer from the file length found by seeking to the end, then shrinks it to the bytes
// fread actually returned.
std::vector<char> ReadWhole(const std::string& path)
{
    std::vector<char> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    bytes.resize(static_cast<size_t>(size));
    size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    bytes.resize(got);
    std::fclose(file);
    return bytes;
}

// The floor for the loaders: reading the file's bytes and nothing else.
void BM_PlainRead(benchmark::State& state)
{
    const std::string path = Data().dir + "/resource/data/wide.txt";
    for (auto _ : state) {
        std::vector<char> bytes = ReadWhole(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().text.size()));
}

// Splits on LF and counts TABs: 20001 lines of 29 TABs each give lines = 20001 and fields =
// 580029; the CR before each LF stays in the line but is never counted.
void BM_PlainReadAndSplitLines(benchmark::State& state)
{
    const std::string path = Data().dir + "/resource/data/wide.txt";
    for (auto _ : state) {
        std::vector<char> bytes = ReadWhole(path);
        size_t lines = 0, fields = 0;
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* stop = lf != nullptr ? lf : end;
            for (const char* q = p; q < stop; ++q) {
                fields += *q == '\t';
            }
            ++lines;
            // With no LF left, stop is end and p moves past end, which ends the loop.
            p = stop + 1;
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().text.size()));
}

void BM_LoadFromText(benchmark::State& state)
{
    // Builds the fixture and sets the resource directory before the table is constructed.
    Data();
    WideTable table(false);
    for (auto _ : state) {
        // A full reload on each iteration; the count must equal kRows, so the header must not
        // count as a row.
        if (!table.Init() || table.GetItemCount() != static_cast<size_t>(kRows)) {
            state.SkipWithError("load failed");
            break;
        }
    }
    // Uses the text size as the byte count, the same figure as the plain reads, so MB/s compare
    // directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().text.size()));
}

void BM_LoadFromDatabase(benchmark::State& state)
{
    Data();
    TableDatabase database;
    if (!database.Open(Data().dir + "/resource/data/game.data")) {
        state.SkipWithError("no database");
        return;
    }
    // Set before the table is constructed and cleared once the loop ends, since database is a
    // local that is destroyed on return.
    TableDatabase::SetGameDatabase(&database);
    WideTable table(true);
    for (auto _ : state) {
        if (!table.Init() || table.GetItemCount() != static_cast<size_t>(kRows)) {
            state.SkipWithError("load failed");
            break;
        }
    }
    TableDatabase::SetGameDatabase(nullptr);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().text.size()));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadAndSplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromDatabase)->Unit(benchmark::kMillisecond);

} // namespace
