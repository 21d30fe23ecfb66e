// Field parsing speed over table-like lines, next to a plain separator scan
// of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/Parser.h"

namespace {

// Rows of: int, text, int, text, int64, float, text, int (TAB separated).
struct LineSet
{
    // The generated rows, in the order they were built; both benchmarks walk this same vector.
    std::vector<std::string> lines;
    // Sum of the row lengths without any line break, used as the byte count for throughput in both
    // benchmarks so their MB/s figures compare directly.
    size_t bytes = 0;
};

// Builds the rows on first call only, through a function-local static, and returns the same set to
// every caller.
const LineSet& line_set()
{
    static const LineSet set = [] {
        LineSet s;
        // A fixed seed, so every run produces the same rows.
        uint32_t seed = 12345u;
        auto next = [&seed]() {
            // A linear congruential step; the shift drops the low 8 bits, so each result lies in
            // 0..16777215.
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        auto word = [&next](size_t len) {
            std::string w;
            for (size_t i = 0; i < len; ++i) {
                // Picks one of the 26 lower-case letters.
                w.push_back(static_cast<char>('a' + next() % 26));
            }
            return w;
        };
        const size_t kRows = 60000; // about 5 MB
        s.lines.reserve(kRows);
        for (size_t r = 0; r < kRows; ++r) {
            // Word lengths are 8..31, 4..15 and 10..39, so they fit the 64, 32 and 128 byte
            // buffers of BM_ParserRows with room for a terminator. The third field spans
            // -4000000..12777215, so negatives occur; the fifth reaches about 16777215 * 100003 ≈
            // 1.68e12, past 32 bits. The float's fraction is not zero-padded, so 7 gives ".7".
            std::string line = std::to_string(r) + "\t" + word(8 + next() % 24) + "\t" +
                               std::to_string(static_cast<int>(next()) - 4000000) + "\t" +
                               word(4 + next() % 12) + "\t" +
                               std::to_string(static_cast<long long>(next()) * 100003LL) + "\t" +
                               std::to_string(next() % 1000) + "." + std::to_string(next() % 100) + "\t" +
                               word(10 + next() % 30) + "\t" + std::to_string(next() % 2);
            s.bytes += line.size();
            s.lines.push_back(std::move(line));
        }
        return s;
    }();
    return set;
}

// Reads each row field by field with calls in the row's column order: int, text, int, text, int64,
// float, text, int.
void BM_ParserRows(benchmark::State& state)
{
    const LineSet& set = line_set();
    for (auto _ : state) {
        long long sum = 0;
        for (const std::string& line : set.lines) {
            // One parser per row over the string's bytes, splitting on TAB.
            cobra_win::Parser parser(line.c_str(), static_cast<uint32_t>(line.size()), '\t');
            int id = 0, a = 0, flag = 0;
            long long big = 0;
            float f = 0.0f;
            char name[64], tag[32], text[128];
            parser.parser_int_value(&id);
            parser.parser_string_value(name, sizeof(name));
            parser.parser_int_value(&a);
            parser.parser_string_value(tag, sizeof(tag));
            parser.parser_int64_value(&big);
            parser.parser_float_value(&f);
            parser.parser_string_value(text, sizeof(text));
            parser.parser_int_value(&flag);
            // Every parsed value feeds the sum, and the sum goes to DoNotOptimize, so no parse
            // call can be dropped as unused.
            sum += id + a + flag + big + static_cast<long long>(f) + name[0] + tag[0] + text[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.bytes));
}
BENCHMARK(BM_ParserRows)->Unit(benchmark::kMillisecond);

// A baseline that only finds separators: it jumps from TAB to TAB with memchr and counts fields
// without converting them.
void BM_MemchrScan(benchmark::State& state)
{
    const LineSet& set = line_set();
    for (auto _ : state) {
        size_t fields = 0;
        for (const std::string& line : set.lines) {
            const char* p = line.data();
            const char* end = p + line.size();
            while (p < end) {
                const void* hit = std::memchr(p, '\t', static_cast<size_t>(end - p));
                // Counted before the null check, so the last field after the final TAB is
                // included: 7 TABs give 8 fields per row.
                ++fields;
                if (hit == nullptr) {
                    break;
                }
                // Resumes just past the TAB that was found.
                p = static_cast<const char*>(hit) + 1;
            }
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.bytes));
}
BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond);

} // namespace
