/*
 * Tests Parser, which reads separator-divided fields one at a time from a text of given size. It
 * checks string reads, numeric conversions, and that every read steps past its field even on
 * failure. It also checks that reads never touch memory at or past the size, that over-long fields
 * are cut, and that a missing destination aborts. Destinations start at sentinel values, so a
 * failed read is shown to leave them unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/Parser.h"

using cobra_win::Parser;

namespace {

// One read of a string field: what it should return and store. A read that
// fails must leave the destination as it was ("<untouched>").
struct StringRead
{
    // Whether parser_string_value should return true for this read.
    bool ok;
    const char* value;
};

struct StringCase
{
    const char* name;
    std::string text; // the size is text.size(); a 0 byte follows it
    char separator;
    std::vector<StringRead> reads;
};

// Written into the destination before each read. When a read fails, the destination must still
// hold it.
const char* const kUntouched = "<untouched>";

} // namespace

TEST(ParserTest, StringFieldSequences)
{
    const std::vector<StringCase> cases = {
        {"empty field between separators", "a\t\tb", '\t',
         {{true, "a"}, {false, kUntouched}, {true, "b"}, {false, kUntouched}}},
        {"trailing separator gives one empty field", "a\t", '\t',
         {{true, "a"}, {true, ""}, {false, kUntouched}}},
        {"separator 0 reads the whole value", "Hello World\tx", '\0',
         {{true, "Hello World\tx"}, {false, kUntouched}}},
        {"separator 0 over an empty value", "", '\0', {{false, kUntouched}}},
        {"empty text with TAB", "", '\t', {{true, ""}, {false, kUntouched}}},
        {"leading separator", "\tb", '\t', {{false, kUntouched}, {true, "b"}, {false, kUntouched}}},
        {"spaces are kept", " a b \tc", '\t', {{true, " a b "}, {true, "c"}}},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parser for each case, so reads never carry over from one case to the next.
        Parser parser(c.text.c_str(), static_cast<uint32_t>(c.text.size()), c.separator);
        for (size_t i = 0; i < c.reads.size(); ++i) {
            SCOPED_TRACE("read " + std::to_string(i));
            char dst[64];
            std::strcpy(dst, kUntouched);
            // The reads run in order on one parser, so each expectation also checks where the
            // previous read left the position.
            EXPECT_EQ(c.reads[i].ok, parser.parser_string_value(dst, sizeof(dst)));
            EXPECT_STREQ(c.reads[i].value, dst);
        }
    }
}

TEST(ParserTest, StringFieldIsCutToTheDestination)
{
    const char text[] = "abcdef\tgh";
    // sizeof minus one leaves out the array's 0 byte, so the size covers just the nine text
    // characters.
    Parser parser(text, sizeof(text) - 1, '\t');
    char dst[4];
    // A 4-byte destination holds "abc" plus its 0 byte. The rest of the field, "def", is skipped,
    // so the next read starts at "gh".
    EXPECT_TRUE(parser.parser_string_value(dst, sizeof(dst)));
    EXPECT_STREQ("abc", dst);
    EXPECT_TRUE(parser.parser_string_value(dst, sizeof(dst)));
    EXPECT_STREQ("gh", dst);
}

namespace {

// Chooses which parser_*_value method read_number calls.
enum class Reader { Int, Float, Char, Bool, Int64 };

struct NumberCase
{
    const char* field;
    Reader reader;
    bool ok;
    // Compared only when ok is true; a failed read is compared with the reader's sentinel instead.
    long double value; // expected value when ok
};

// Reads one field with the given reader; the destination starts at a
// sentinel so that an untouched destination is visible.
bool read_number(Parser& parser, Reader reader, long double* out)
{
    // Each branch widens its own type into long double, so one table can hold the expected values
    // of every reader.
    bool ok = false;
    switch (reader) {
    case Reader::Int: {
        int v = -777;
        ok = parser.parser_int_value(&v);
        *out = v;
        break;
    }
    case Reader::Float: {
        float v = -777.0f;
        ok = parser.parser_float_value(&v);
        *out = v;
        break;
    }
    case Reader::Char: {
        char v = '#';
        ok = parser.parser_char_value(&v);
        *out = v;
        break;
    }
    case Reader::Bool: {
        unsigned char v = 77;
        ok = parser.parser_bool_value(&v);
        *out = v;
        break;
    }
    case Reader::Int64: {
        long long v = -777;
        ok = parser.parser_int64_value(&v);
        *out = static_cast<long double>(v);
        break;
    }
    }
    return ok;
}

// Must match the starting values in read_number, otherwise a failed read would seem to have
// written.
long double sentinel(Reader reader)
{
    switch (reader) {
    case Reader::Char: return '#';
    case Reader::Bool: return 77;
    default: return -777;
    }
}

} // namespace

// By the expected values, a bool field is stored in one byte and wraps at 256: 256 gives 0 and 300
// gives 44. Leading spaces and trailing junk are accepted, while a field with no leading number
// fails.
TEST(ParserTest, NumericConversions)
{
    const std::vector<NumberCase> cases = {
        {"42", Reader::Int, true, 42},
        {"-17", Reader::Int, true, -17},
        {"  8", Reader::Int, true, 8},
        {"12abc", Reader::Int, true, 12},
        {"abc", Reader::Int, false, 0},
        {"1.5", Reader::Float, true, 1.5},
        {"-0.25x", Reader::Float, true, -0.25},
        {"x1.5", Reader::Float, false, 0},
        {"Q", Reader::Char, true, 'Q'},
        {"xyz", Reader::Char, true, 'x'},
        {"1", Reader::Bool, true, 1},
        {"256", Reader::Bool, true, 0},
        {"300", Reader::Bool, true, 44},
        {"true", Reader::Bool, false, 0},
        {"9223372036854775807", Reader::Int64, true, 9223372036854775807.0L},
        {"-5000000000", Reader::Int64, true, -5000000000.0L},
        {"-", Reader::Int64, false, 0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.field);
        // A failed conversion must still step past its field.
        const std::string text = std::string(c.field) + "\t5";
        Parser parser(text.c_str(), static_cast<uint32_t>(text.size()), '\t');
        long double got = 0;
        EXPECT_EQ(c.ok, read_number(parser, c.reader, &got));
        // A failed read must leave the destination at its sentinel.
        EXPECT_EQ(c.ok ? c.value : sentinel(c.reader), got);
        int next = 0;
        // Reading the 5 proves the position moved past the first field, whether its conversion
        // succeeded or not.
        EXPECT_TRUE(parser.parser_int_value(&next));
        EXPECT_EQ(5, next);
    }
}

TEST(ParserTest, NumericReadersFailOnEmptyAndMissingFields)
{
    // The fields are "1", empty, "2" and an empty one after the last TAB, and then the text ends.
    const char text[] = "1\t\t2\t";
    Parser parser(text, sizeof(text) - 1, '\t');
    int v = -1;
    EXPECT_TRUE(parser.parser_int_value(&v));
    EXPECT_EQ(1, v);
    EXPECT_FALSE(parser.parser_int_value(&v)); // empty
    // The failed read leaves v at the earlier 1.
    EXPECT_EQ(1, v);
    EXPECT_TRUE(parser.parser_int_value(&v));
    EXPECT_EQ(2, v);
    EXPECT_FALSE(parser.parser_int_value(&v)); // empty text after the trailing TAB
    EXPECT_FALSE(parser.parser_int_value(&v)); // past the end
    EXPECT_EQ(2, v);
}

TEST(ParserTest, NeverReadsAtOrBeyondTheSize)
{
    // A heap block of exactly the text, without a 0 byte after it: any read
    // at the size is caught by the address checker.
    const char text[] = "7\tab";
    const size_t n = sizeof(text) - 1;
    // A heap copy without a terminator, so reading one byte past n touches memory outside the
    // block.
    std::unique_ptr<char[]> exact(new char[n]);
    std::memcpy(exact.get(), text, n);

    Parser parser(exact.get(), static_cast<uint32_t>(n), '\t');
    int v = 0;
    char s[8];
    EXPECT_TRUE(parser.parser_int_value(&v));
    EXPECT_EQ(7, v);
    EXPECT_TRUE(parser.parser_string_value(s, sizeof(s)));
    EXPECT_STREQ("ab", s);
    // Nothing is left after "ab", so the read fails.
    EXPECT_FALSE(parser.parser_string_value(s, sizeof(s)));

    const char trailing[] = {'a', '\t'};
    std::unique_ptr<char[]> exact2(new char[2]);
    std::memcpy(exact2.get(), trailing, 2);
    // Two bytes, "a" and a trailing TAB: the fields are "a" and an empty field, and then there is
    // nothing more.
    Parser parser2(exact2.get(), 2, '\t');
    EXPECT_TRUE(parser2.parser_string_value(s, sizeof(s)));
    EXPECT_TRUE(parser2.parser_string_value(s, sizeof(s)));
    EXPECT_STREQ("", s);
    EXPECT_FALSE(parser2.parser_string_value(s, sizeof(s)));

    // A null text of size 0 gives no field at all, not even an empty one.
    Parser nothing(nullptr, 0, '\0');
    EXPECT_FALSE(nothing.parser_string_value(s, sizeof(s)));
}

TEST(ParserTest, FieldsLongerThanTheWorkBuffersAreCut)
{
    // A 20,000-character string field, a numeric field of 3,000 characters,
    // then normal fields that must still be found in their places.
    const std::string longText(20000, 's');
    // "12" followed by 2,998 letters, so the number must be read from the part that fits in the
    // work buffer.
    const std::string longNumber = "12" + std::string(2998, 'x');
    const std::string text = longText + "\t" + longNumber + "\t" + "34\tend";
    Parser parser(text.c_str(), static_cast<uint32_t>(text.size()), '\t');

    std::vector<char> dst(30000, '#');
    EXPECT_TRUE(parser.parser_string_value(dst.data(), static_cast<uint32_t>(dst.size())));
    // The field is cut to one less than Parser::kStringBufferSize even though the destination has
    // room for 30,000 characters. Its remainder is still skipped.
    EXPECT_EQ(std::string(Parser::kStringBufferSize - 1, 's'), std::string(dst.data()));

    int v = 0;
    EXPECT_TRUE(parser.parser_int_value(&v));
    // Trailing letters end the number, as in the "12abc" case above.
    EXPECT_EQ(12, v);
    EXPECT_TRUE(parser.parser_int_value(&v));
    EXPECT_EQ(34, v);
    char s[8];
    EXPECT_TRUE(parser.parser_string_value(s, sizeof(s)));
    EXPECT_STREQ("end", s);
}

TEST(ParserTest, StringReaderNeedsADestination)
{
    const char text[] = "a";
    Parser parser(text, 1, '\t');
    char s[4];
    // A null destination or a destination length of 0 aborts. The message names both checks.
    EXPECT_DEATH(parser.parser_string_value(nullptr, 4),
                 "\\(pBuffer!=NULL\\) && \\(iLen>0\\).*src/common/Parser, line 63");
    EXPECT_DEATH(parser.parser_string_value(s, 0), "line 63");
}
