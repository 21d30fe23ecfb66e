#include "TextFormat.h"

#include <cstdio>
#include <cstring>

namespace text_format {

namespace {

bool IsFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void CopyLiteral(char* buffer, size_t size, const std::string& text)
{
    if (size == 0) {
        return;
    }
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

} // namespace

bool IsSingleConversion(const char* format, ArgKind kind)
{
    if (format == nullptr) {
        return false;
    }
    int conversions = 0;
    for (const char* p = format; *p != 0; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        while (IsFlag(*p)) {
            ++p;
        }
        // Width and precision only as digits: a '*' would read a second argument.
        while (IsDigit(*p)) {
            ++p;
        }
        if (*p == '.') {
            ++p;
            while (IsDigit(*p)) {
                ++p;
            }
        }
        bool ok = false;
        if (kind == ArgKind::Int) {
            ok = (*p == 'd' || *p == 'i');
        } else {
            if (*p == 'l') {
                ++p;
            }
            ok = (*p == 'f' || *p == 'F' || *p == 'e' || *p == 'E' || *p == 'g' || *p == 'G');
        }
        if (!ok) {
            return false;  // another conversion, a length modifier, or a '%' at the end
        }
        ++conversions;
    }
    return conversions == 1;
}

namespace {

// Prints value with format when the format holds exactly one conversion of
// the value's kind; any other format is copied as it stands.
template <class Value>
void FormatChecked(char* buffer, size_t size, const std::string& format, ArgKind kind, Value value)
{
    if (size == 0) {
        return;
    }
    if (IsSingleConversion(format.c_str(), kind)) {
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
        std::snprintf(buffer, size, format.c_str(), value);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
        return;
    }
    CopyLiteral(buffer, size, format);
}

} // namespace

void FormatInt(char* buffer, size_t size, const std::string& format, int value)
{
    FormatChecked(buffer, size, format, ArgKind::Int, value);
}

void FormatReal(char* buffer, size_t size, const std::string& format, double value)
{
    FormatChecked(buffer, size, format, ArgKind::Real, value);
}

void CopyUtf8Bounded(char* dest, size_t size, const std::string& text)
{
    if (size == 0) {
        return;
    }
    std::memset(dest, 0, size);
    size_t n = text.size();
    if (n > size - 1) {
        n = size - 1;
        // Step back over continuation bytes (10xxxxxx) so that the byte after
        // the cut starts a character.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
            --n;
        }
    }
    std::memcpy(dest, text.data(), n);
}

} // namespace text_format
