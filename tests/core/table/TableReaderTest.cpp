#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableReader.h"

namespace {

struct Collected {
    std::vector<std::string> rows;
    int refuseAt = -1;  // 0-based row to refuse
};

// Returns false when the row count reaches refuseAt, which makes the reader stop. Otherwise it
// checks that the reader zero-terminated the row in place and then stores it.
bool Collect(void* context, char* line, int length)
{
    Collected* collected = static_cast<Collected*>(context);
    if (static_cast<int>(collected->rows.size()) == collected->refuseAt) {
        return false;
    }
    EXPECT_EQ(line[length], 0) << "a row must be zero-terminated";
    collected->rows.emplace_back(line, static_cast<size_t>(length));
    return true;
}

// The copy is zero-terminated, but the length passed leaves the terminator out.
TableTextResult Read(std::string text, Collected& collected)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    return ReadTableText(buffer.data(), text.size(), &Collect, &collected);
}

struct LineCase {
    const char* name;
    std::string text;
    TableTextStatus status;
    std::vector<std::string> rows;
};

class TableReaderLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TableReaderLines, CutsRowsByTheLineRules)
{
    const LineCase& c = GetParam();
    Collected collected;
    TableTextResult result = Read(c.text, collected);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(collected.rows, c.rows);
    // result.rows must equal the number of rows the callback accepted.
    EXPECT_EQ(result.rows, static_cast<int>(collected.rows.size()));
}

// An empty or one-character line ends the table quietly, while two characters make a row. The
// header ends at its CR, so "H\r1\tA" still yields the row. A file with no CR has no header at
// all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableReaderLines,
    ::testing::Values(
        // The header's LF does not reach the first row.
        LineCase{"CrlfRows", "H\r\n1\tA\r\n2\tB\r\n", TableTextStatus::Ok, {"1\tA", "2\tB"}},
        LineCase{"LastLineWithoutLineEnd", "H\r\n1\tA\r\n2\tB", TableTextStatus::Ok, {"1\tA", "2\tB"}},
        LineCase{"EmptyLineEndsTable", "H\r\n1\tA\r\n\r\n2\tB\r\n", TableTextStatus::Ok, {"1\tA"}},
        LineCase{"OneCharacterLineEndsTable", "H\r\n1\tA\r\nx\r\n2\tB\r\n", TableTextStatus::Ok, {"1\tA"}},
        LineCase{"TwoCharacterLineIsARow", "H\r\n12\r\n", TableTextStatus::Ok, {"12"}},
        // A bare LF also ends a row, and the row keeps its last character.
        LineCase{"BareLineFeedRows", "H\r\n1\tAB\n2\tCD\n", TableTextStatus::Ok, {"1\tAB", "2\tCD"}},
        LineCase{"HeaderOnly", "H\r\n", TableTextStatus::Ok, {}},
        LineCase{"HeaderWithoutLineFeed", "H\r1\tA\r\n", TableTextStatus::Ok, {"1\tA"}},
        LineCase{"LineFeedOnlyFileHasNoHeader", "H\n1\tA\n", TableTextStatus::NoHeader, {}},
        LineCase{"NoLineEndAtAll", "H", TableTextStatus::NoHeader, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(TableReader, HeaderMustEndWithinTheLineLimit)
{
    Collected fits;
    // A header of exactly kMaxTableLine characters before its CRLF fits, and one more character
    // gives NoHeader.
    EXPECT_EQ(Read(std::string(kMaxTableLine, 'h') + "\r\n1\tA\r\n", fits).status, TableTextStatus::Ok);
    EXPECT_EQ(fits.rows.size(), 1u);

    Collected tooLong;
    EXPECT_EQ(Read(std::string(kMaxTableLine + 1, 'h') + "\r\n1\tA\r\n", tooLong).status,
              TableTextStatus::NoHeader);
}

TEST(TableReader, OverlongRowFailsInsteadOfEndingTheTable)
{
    std::string longest(kMaxTableLine - 1, 'x');  // plus its CR: the limit
    Collected fits;
    TableTextResult ok = Read("H\r\n1\tA\r\n" + longest + "\r\n2\tB\r\n", fits);
    EXPECT_EQ(ok.status, TableTextStatus::Ok);
    EXPECT_EQ(fits.rows.size(), 3u);
    EXPECT_EQ(fits.rows[1].size(), longest.size());

    Collected tooLong;
    TableTextResult failed = Read("H\r\n1\tA\r\n" + longest + "xx\r\n2\tB\r\n", tooLong);
    EXPECT_EQ(failed.status, TableTextStatus::LineTooLong);
    EXPECT_EQ(failed.line, 3);

    Collected lastLine;  // no line end at all after a long last row
    // The limit also applies to a last row that has no line end.
    EXPECT_EQ(Read("H\r\n" + std::string(kMaxTableLine + 1, 'x'), lastLine).status, TableTextStatus::LineTooLong);
}

TEST(TableReader, RefusedRowStopsWithItsLineNumber)
{
    Collected collected;
    collected.refuseAt = 1;
    TableTextResult result = Read("H\r\n1\tA\r\n2\tB\r\n3\tC\r\n", collected);
    EXPECT_EQ(result.status, TableTextStatus::Rejected);
    EXPECT_EQ(result.line, 3);
    EXPECT_EQ(collected.rows, std::vector<std::string>{"1\tA"});
}

} // namespace
