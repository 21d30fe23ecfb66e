// Table texts used as printf formats are checked before they reach snprintf,
// and fixed-width copies never split a UTF-8 character.

#include <gtest/gtest.h>

#include <cstring>

#include "TextFormat.h"

namespace {

using text_format::ArgKind;

TEST(TextFormatTest, OnlyOneConversionOfTheValuesKindIsAFormat)
{
    struct Case {
        const char* format;
        ArgKind kind;
        bool accepted;
    };
    // A format is accepted only with exactly one conversion of the value's kind. Flags, a fixed
    // width and a precision are allowed, and %% counts as literal text. A star width or precision,
    // %n, a lone trailing %, a second conversion, %lld and %Lf are rejected, while %lf passes for
    // reals.
    const Case cases[] = {
        {"+%d", ArgKind::Int, true},
        {"%-4i%%", ArgKind::Int, true},
        {"%05.2d", ArgKind::Int, true},
        {"%d%d", ArgKind::Int, false},
        {"no conversion", ArgKind::Int, false},
        {"%%d", ArgKind::Int, false},
        {"%s", ArgKind::Int, false},
        {"%x", ArgKind::Int, false},
        {"%lld", ArgKind::Int, false},
        {"%*d", ArgKind::Int, false},
        {"%n", ArgKind::Int, false},
        {"%f", ArgKind::Int, false},
        {"trailing %", ArgKind::Int, false},
        {"%.1f%%", ArgKind::Real, true},
        {"%lf", ArgKind::Real, true},
        {"%g %E", ArgKind::Real, false},
        {"%Lf", ArgKind::Real, false},
        {"%d", ArgKind::Real, false},
        {"%.*f", ArgKind::Real, false},
        {"", ArgKind::Real, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_format::IsSingleConversion(c.format, c.kind), c.accepted) << c.format;
    }
    // A null format is rejected.
    EXPECT_FALSE(text_format::IsSingleConversion(nullptr, ArgKind::Int));
}

TEST(TextFormatTest, OutputStaysWithinTheBuffer)
{
    char buffer[6];
    std::memset(buffer, 'z', sizeof(buffer));
    // Six bytes hold five characters and the terminator, so "value 123456" is cut to "value".
    text_format::FormatInt(buffer, sizeof(buffer), "value %d", 123456);
    EXPECT_STREQ(buffer, "value");
    // A format with no usable conversion is copied as text, here cut to "%s%s%".
    text_format::FormatReal(buffer, sizeof(buffer), "%s%s%s%s", 1.0);
    EXPECT_STREQ(buffer, "%s%s%");
    // 2.25 with one decimal comes out as 2.2, as snprintf rounds it.
    text_format::FormatReal(buffer, sizeof(buffer), "%.1f", 2.25);
    EXPECT_STREQ(buffer, "2.2");
    char untouched = 'u';
    // A zero size writes nothing, not even a terminator.
    text_format::FormatInt(&untouched, 0, "%d", 1);
    EXPECT_EQ(untouched, 'u');
}

TEST(TextFormatTest, BoundedCopyCutsBeforeAWholeCharacter)
{
    struct Case {
        std::string text;
        size_t size;
        std::string stored;
    };
    // The size counts the terminator, and a character that would not fit whole is left out. With
    // size 4 only three bytes are free, so a multi-byte character that would lose a byte is
    // dropped entirely.
    const Case cases[] = {
        {"abc", 4, "abc"},
        {"abcd", 4, "abc"},
        {"ab\xC3\xA9", 4, "ab"},
        {"a\xE4\xB8\xAD", 4, "a"},
        {"a\xE4\xB8\xAD", 5, "a\xE4\xB8\xAD"},
        {"\xF0\x9F\x98\x80xyz", 4, ""},
        {"x", 1, ""},
    };
    for (const Case& c : cases) {
        char dest[8];
        // Filling with 'z' shows which bytes the copy clears.
        std::memset(dest, 'z', sizeof(dest));
        text_format::CopyUtf8Bounded(dest, c.size, c.text);
        EXPECT_EQ(std::string(dest), c.stored) << c.text;
        for (size_t i = c.stored.size(); i < c.size; ++i) {
            EXPECT_EQ(dest[i], 0) << "the rest is cleared";
        }
    }
}

} // namespace
