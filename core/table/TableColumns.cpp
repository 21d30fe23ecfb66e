/*
 * Helpers behind the column readers: they split a "|"-separated text into ints or texts, and read
 * a string or list column through the shared Parser.
 */
#include "TableColumns.h"

#include <cstring>

namespace table_detail {

// Example: "3||7|x|" gives 3, 7, 0. The empty piece is skipped, atoi reads "x" as 0, and the
// trailing bar leaves p at the end zero, which ends the loop.
void SplitInts(const char* text, std::vector<int>& out)
{
    out.clear();
    const char* p = text;
    while (*p != 0) {
        const char* bar = std::strchr(p, '|');
        size_t n = bar != nullptr ? static_cast<size_t>(bar - p) : std::strlen(p);
        if (n > 0) {
            out.push_back(std::atoi(std::string(p, n).c_str()));
        }
        if (bar == nullptr) {
            break;
        }
        p = bar + 1;
    }
}

void SplitTexts(const char* text, std::vector<std::string>& out)
{
    out.clear();
    const char* p = text;
    while (*p != 0) {
        const char* bar = std::strchr(p, '|');
        size_t n = bar != nullptr ? static_cast<size_t>(bar - p) : std::strlen(p);
        if (n > 0) {
            out.emplace_back(p, n);
        }
        if (bar == nullptr) {
            break;
        }
        p = bar + 1;
    }
}

bool ReadString(cobra_win::Parser& parser, std::string& out, bool tagged)
{
    // Holds at most 1023 characters plus the terminating zero.
    char buffer[1024];
    if (!parser.parser_string_value(buffer, sizeof(buffer))) {
        return false;
    }
    out = tagged ? IData::ReplaceTags(buffer) : std::string(buffer);
    return true;
}

bool ReadList(cobra_win::Parser& parser, unsigned width, std::vector<int>* ints, std::vector<std::string>* texts)
{
    char buffer[cobra_win::Parser::kStringBufferSize];
    // A width of 0, or one larger than the buffer, falls back to 128.
    if (width == 0 || width > sizeof(buffer)) {
        width = 128;
    }
    if (!parser.parser_string_value(buffer, width)) {
        return false;
    }
    if (ints != nullptr) {
        SplitInts(buffer, *ints);
    }
    if (texts != nullptr) {
        SplitTexts(buffer, *texts);
    }
    return true;
}

} // namespace table_detail
