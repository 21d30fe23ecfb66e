/*
 * Checks the column rules of TableColumns::Parse on one row type that has a column of each kind.
 * Each parameter gives a TAB-joined line, whether the parse succeeds, the column reported on
 * failure and a check of the fields written. Columns are counted from 1, including the leading
 * skipped int. An empty line field "x7" in field index 1 is reported as column 2. The same row
 * type is also read through the IData base. IData::ReplaceTags is checked on its own.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IData.h"
#include "TableColumns.h"

namespace {

// One column of every kind.
class RuleRow : public TableRow<RuleRow>
{
public:
    // Each default is a value a good line never writes, so a case can tell a field left alone from
    // one that was read. The optional cases check mOptional's -7.
    int mId = -1;
    unsigned char mByte = 9;
    float mFloat = -1.0f;
    char mText[8] = {};
    int mOptional = -7;
    std::string mTagged;
    std::vector<int> mInts;
    std::vector<std::string> mTexts;

    static const TableColumns<RuleRow>& Columns()
    {
        // A function-local static is built once and shared by every case. The order of these
        // entries must match the field order that Line and kGood use.
        static const TableColumns<RuleRow> columns = {
            SkipInt(),
            Col<&RuleRow::mId>(),
            Col<&RuleRow::mByte>(),
            Col<&RuleRow::mFloat>(),
            Col<&RuleRow::mText>(),
            Col<&RuleRow::mOptional>(kOptional),
            Col<&RuleRow::mTagged>(kTagged),
            Col<&RuleRow::mInts>(kRequired, 16),
            Col<&RuleRow::mTexts>(kOptional),
        };
        return columns;
    }
};

// Fields in order: skipped, id, byte, float, text[8], optional int, tagged
// string, int list, text list.
std::string Line(std::vector<std::string> fields)
{
    std::string line;
    // Fields are joined with TABs and no line end, since Parse is given one row.
    for (size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : "\t") + fields[i];
    }
    return line;
}

// Field 6 holds a <br> tag, which the tagged column turns into \r, giving "x\ry".
const std::vector<std::string> kGood = {"1", "5", "2", "1.5", "abc", "4", "x<br>y", "1|2", "a|b"};

// Copies kGood with one field replaced, so each case breaks a single column.
std::vector<std::string> With(size_t index, const std::string& value)
{
    std::vector<std::string> fields = kGood;
    fields[index] = value;
    return fields;
}

std::vector<std::string> Prefix(size_t count)
{
    // Takes the first count fields to make a line that ends early. The cast gives the signed type
    // used for iterator arithmetic.
    return std::vector<std::string>(kGood.begin(), kGood.begin() + static_cast<long>(count));
}

struct RuleCase {
    const char* name;
    std::string line;
    bool ok;
    int badColumn;
    std::function<void(const RuleRow&)> check;
};

class ColumnRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ColumnRules, ReadsTheRowAsDeclared)
{
    const RuleCase& c = GetParam();
    // The buffer is zero-terminated, but the length passed to Parse leaves the terminator out.
    std::vector<char> buffer(c.line.begin(), c.line.end());
    buffer.push_back(0);
    RuleRow row;
    int badColumn = 0;
    // badColumn is only compared for failing cases, since a success does not need to set it.
    EXPECT_EQ(RuleRow::Columns().Parse(row, buffer.data(), static_cast<int>(c.line.size()), &badColumn), c.ok);
    if (!c.ok) {
        EXPECT_EQ(badColumn, c.badColumn);
    }
    // Failing cases carry no check, because the row is left part-filled.
    if (c.check) {
        c.check(row);
    }
}

// Some cases pin edge rules. "7x" reads 7, while "x7" fails. A byte keeps 257 mod 256 = 1. An
// 8-byte text keeps 7 characters plus the terminator. Lists skip empty pieces and read "z" as 0. A
// missing trailing optional column, a trailing TAB and extra columns all still succeed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnRules,
    ::testing::Values(
        RuleCase{"AllColumns", Line(kGood), true, 0,
                 [](const RuleRow& r) {
                     EXPECT_EQ(r.mId, 5);
                     EXPECT_EQ(r.mByte, 2);
                     EXPECT_FLOAT_EQ(r.mFloat, 1.5f);
                     EXPECT_STREQ(r.mText, "abc");
                     EXPECT_EQ(r.mOptional, 4);
                     // The <br> in "x<br>y" became a carriage return.
                     EXPECT_EQ(r.mTagged, "x\ry");
                     EXPECT_EQ(r.mInts, (std::vector<int>{1, 2}));
                     EXPECT_EQ(r.mTexts, (std::vector<std::string>{"a", "b"}));
                 }},
        RuleCase{"DigitsThenLetterReadTheDigits", Line(With(1, "7x")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mId, 7); }},
        RuleCase{"LetterThenDigitFails", Line(With(1, "x7")), false, 2, nullptr},
        RuleCase{"EmptyColumnFails", Line(With(1, "")), false, 2, nullptr},
        RuleCase{"DroppedFirstColumnMustBeANumber", Line(With(0, "a")), false, 1, nullptr},
        RuleCase{"ByteKeepsTheLowEightBits", Line(With(2, "257")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mByte, 1); }},
        RuleCase{"TextIsCutToWidthMinusOne", Line(With(4, "abcdefghij")), true, 0,
                 [](const RuleRow& r) { EXPECT_STREQ(r.mText, "abcdefg"); }},
        RuleCase{"ListSkipsEmptyPieces", Line(With(7, "1||2|")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mInts, (std::vector<int>{1, 2})); }},
        RuleCase{"ListPieceThatIsNotANumberIsZero", Line(With(7, "|3|z|")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mInts, (std::vector<int>{3, 0})); }},
        RuleCase{"TextListSkipsEmptyPieces", Line(With(8, "|a||b|")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mTexts, (std::vector<std::string>{"a", "b"})); }},
        RuleCase{"ListTextIsCutToItsWidth", Line(With(7, "1|2|3|4|5|6|7|8|9")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mInts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})); }},
        RuleCase{"EmptyOptionalKeepsDefaultAndNextColumnsStayInPlace", Line(With(5, "")), true, 0,
                 [](const RuleRow& r) {
                     // The empty optional field still counts as a column, so mTagged is read from
                     // field 6 as usual.
                     EXPECT_EQ(r.mOptional, -7);
                     EXPECT_EQ(r.mTagged, "x\ry");
                 }},
        RuleCase{"OptionalThatIsNotANumberKeepsDefault", Line(With(5, "z")), true, 0,
                 [](const RuleRow& r) { EXPECT_EQ(r.mOptional, -7); }},
        RuleCase{"MissingOptionalLastColumn", Line(Prefix(8)), true, 0,
                 [](const RuleRow& r) { EXPECT_TRUE(r.mTexts.empty()); }},
        RuleCase{"LineEndsBeforeARequiredColumn", Line(Prefix(4)), false, 5, nullptr},
        RuleCase{"TrailingSeparatorGivesAnEmptyText", Line(Prefix(8)) + "\t", true, 0,
                 [](const RuleRow& r) { EXPECT_TRUE(r.mTexts.empty()); }},
        RuleCase{"ExtraColumnsAreIgnored", Line(kGood) + "\tmore\t9", true, 0, nullptr}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(ColumnRules, ParseBufferReadsTheDeclaredColumns)
{
    std::string line = Line(kGood);
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back(0);
    RuleRow row;
    // ParseBuffer is reached through the IData base reference and reads the same declared columns
    // as Parse.
    IData& data = row;
    EXPECT_TRUE(data.ParseBuffer(buffer.data(), static_cast<int>(line.size())));
    EXPECT_EQ(row.mId, 5);
}

TEST(ReplaceTags, ReplacesEveryBreakTag)
{
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"A<br>B", "A\rB"},
        {"<br><br>", "\r\r"},
        {"<br", "<br"},
        {"<<br>br>", "<\rbr>"},
        {"", ""},
        {"no tags", "no tags"},
    };
    for (const auto& c : cases) {
        // Each complete "<br>" becomes \r. A cut-off "<br" stays. In "<<br>br>" only the inner tag
        // is replaced and the result is not scanned again.
        EXPECT_EQ(IData::ReplaceTags(c.in), c.out) << c.in;
    }
}

} // namespace
