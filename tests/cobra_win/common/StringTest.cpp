/*
 * Table-driven checks of copy, compare, ap_hash and the number-to-text helpers. Each table row
 * carries its expected result, and SCOPED_TRACE labels any failure with that row's input. A broken
 * contract, such as a null pointer, a zero length, overlapping ranges or an empty hash input, ends
 * the process through an assertion, which EXPECT_DEATH matches by its message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "common/MyHash.h"
#include "common/String.h"
#include "common/StringUtil.h"

using cobra_win::ap_hash;
using cobra_win::compare;
using cobra_win::copy;

TEST(CopyTest, CutsAndTerminates)
{
    struct Case
    {
        const char* src;
        uint32_t len;
        const char* stored;
        uint32_t returned;
    };
    const std::vector<Case> cases = {
        {"abcdef", 4, "abc", 3},
        {"ab", 4, "ab", 2},
        {"abc", 4, "abc", 3}, // exactly fills the field
        {"abcd", 4, "abc", 3},
        {"", 4, "", 0},
        {"abc", 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.src) + " into " + std::to_string(c.len));
        char dst[8];
        // Filling with '#' makes any byte written past the field visible to the loop below.
        std::memset(dst, '#', sizeof(dst));
        // copy stores at most len-1 bytes plus a terminator and returns the count stored. For
        // example, "abcdef" into 4 stores "abc" and returns 3, and any source into 1 stores only
        // the terminator.
        EXPECT_EQ(c.returned, copy(dst, c.src, c.len));
        EXPECT_STREQ(c.stored, dst);
        // Nothing is written beyond the field.
        for (size_t i = c.len; i < sizeof(dst); ++i) {
            EXPECT_EQ('#', dst[i]);
        }
    }
}

TEST(CopyTest, RefusesNullAndOverlap)
{
    char buf[16] = "abcdef";
    EXPECT_DEATH(copy(nullptr, "a", 4), "\\(pDes!=NULL\\) && \\(iLen>0\\) && \\(pSrc!=NULL\\).*String, line 12");
    EXPECT_DEATH(copy(buf, nullptr, 4), "line 12");
    EXPECT_DEATH(copy(buf, "a", 0), "line 12");
    EXPECT_DEATH(copy(buf + 2, buf, 8), "line 13");
    EXPECT_DEATH(copy(buf, buf + 2, 8), "line 14");
}

TEST(CompareTest, ExactAndCaseless)
{
    struct Case
    {
        const char* a;
        const char* b;
        int exact;
        int equal;
    };
    const std::vector<Case> cases = {
        {"Key", "KEY", 0, 1},
        {"Key", "KEY", 1, 0},
        {"Key", "Key", 1, 1},
        {"Key", "Keys", 0, 0},
        {"Key", "Ke", 1, 0},
        {"", "", 0, 1},
        {"a[", "A{", 0, 0}, // only letters fold
        {"Key", "KEY", 2, 1},
        {"\xc4x", "\xe4X", 0, 0}, // bytes above ASCII do not fold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b + " exact " + std::to_string(c.exact));
        // Only exact equal to 1 compares case-sensitively, since the rows with 0 and with 2 both
        // match "Key" and "KEY". The result is 1 for equal and 0 otherwise, and strings of
        // different lengths are unequal.
        EXPECT_EQ(c.equal, compare(c.a, c.b, c.exact));
    }
    EXPECT_DEATH(compare(nullptr, "a", 1), "String, line 52");
}

TEST(ApHashTest, KnownValues)
{
    struct Case
    {
        const char* text;
        uint32_t hash;
    };
    const std::vector<Case> cases = {
        {"a", 0xeaaaaa9eu},
        {"ab", 0x4754f057u},
        {"abc", 0xe5c645beu},
        {"GuideWindow", 0x95eaa847u},
        {"\xe4\xb8\xad", 0xfcd1c6a7u}, // bytes above 127 count as negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.hash, ap_hash(c.text));
    }
    EXPECT_DEATH(ap_hash(""), "pStr!=NULL && strlen\\(pStr\\)>0.*MyHash, line 201");
}

TEST(NumberTextTest, Formats)
{
    EXPECT_EQ("-2147483648", IntToString(INT_MIN));
    EXPECT_EQ("2147483647", IntToString(INT_MAX));
    EXPECT_EQ("4294967295", UIntToString(UINT_MAX));
    // true converts to the unsigned value 1.
    EXPECT_EQ("1", UIntToString(true));
    // Floats are printed with three decimals, and the largest float keeps all of its integer
    // digits.
    EXPECT_EQ("1.500", FloatToString(1.5f));
    EXPECT_EQ("-0.125", FloatToString(-0.125f));
    EXPECT_EQ("340282346638528859811704183484516925440.000", FloatToString(3.40282347e38f));
    EXPECT_EQ("-9223372036854775808", Int64ToString(LLONG_MIN));
    EXPECT_EQ("abc", StringFromCString("abc"));
    EXPECT_EQ("", StringFromCString(nullptr));
}
