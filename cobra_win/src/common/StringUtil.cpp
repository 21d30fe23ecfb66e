/*
 * Formats numbers into std::string through snprintf into fixed stack buffers; 16 bytes hold the
 * longest 32-bit value, "-2147483648", plus its terminator.
 */
#include "common/StringUtil.h"

#include <cstdio>

std::string IntToString(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d", value);
    return buf;
}

std::string UIntToString(unsigned int value)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%u", value);
    return buf;
}

std::string FloatToString(float value)
{
    char buf[128];
    // Always three decimals, so 1.5f becomes "1.500".
    std::snprintf(buf, sizeof(buf), "%.03f", static_cast<double>(value));
    return buf;
}

std::string Int64ToString(long long value)
{
    char buf[128];
    std::snprintf(buf, sizeof(buf), "%lld", value);
    return buf;
}

std::string StringFromCString(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}
