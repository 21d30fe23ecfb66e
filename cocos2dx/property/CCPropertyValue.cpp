/*
 * Converts between value texts and typed values. Readers preload each output with its preset and
 * ignore sscanf's count, so any conversion that fails leaves its preset; writers format through
 * ccPropertyFormat. The colour helpers take the caller's pattern, pick unsigned or signed storage
 * by whether it contains "%u", and keep the low 8 bits of each component.
 */
#include "CCPropertyValue.h"
#include "CCCommon.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

NS_CC_BEGIN

std::string ccPropertyFormat(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = ccVFormat(format, ap);
    va_end(ap);
    return text;
}

bool ccPropertyReadBool(const std::string& text)
{
    // Case-sensitive and exact: "True", " 1" and "yes" are all false.
    return text == "true" || text == "1";
}

std::string ccPropertyWriteBool(bool value)
{
    return value ? "true" : "false";
}

float ccPropertyReadFloat(const std::string& text, float preset)
{
    float v = preset;
    // v keeps the preset unless a number was read: "abc" gives the preset, "2.5px" gives 2.5.
    std::sscanf(text.c_str(), "%f", &v);
    return v;
}

std::string ccPropertyWriteFloat(float value)
{
    return ccPropertyFormat("%f", value);
}

int ccPropertyReadInt(const std::string& text, int preset)
{
    int v = preset;
    std::sscanf(text.c_str(), "%d", &v);
    return v;
}

std::string ccPropertyWriteInt(int value)
{
    return ccPropertyFormat("%d", value);
}

unsigned int ccPropertyReadUInt(const std::string& text, unsigned int preset)
{
    unsigned int v = preset;
    std::sscanf(text.c_str(), "%u", &v);
    return v;
}

std::string ccPropertyWriteUInt(unsigned int value)
{
    return ccPropertyFormat("%u", value);
}

CCPoint ccPropertyReadPair(const std::string& text, const CCPoint& preset)
{
    float x = preset.x;
    float y = preset.y;
    // Scanning stops at the first mismatch: "{3" sets x to 3 and keeps the preset y, and "3,4"
    // without the brace keeps both.
    std::sscanf(text.c_str(), "{%f,%f}", &x, &y);
    return CCPoint(x, y);
}

std::string ccPropertyWritePair(const CCPoint& value)
{
    return ccPropertyFormat("{%f,%f}", value.x, value.y);
}

CCPoint ccPropertyReadWindowPosition(const std::string& text, const CCSize& windowSize)
{
    // Every number starts at 0, so an unreadable text gives the origin and "{{0.5,0}}" gives (half
    // the window width, 0).
    float fx = 0, dx = 0, fy = 0, dy = 0;
    std::sscanf(text.c_str(), "{{%f,%f}, {%f,%f}}", &fx, &dx, &fy, &dy);
    return CCPoint(windowSize.width * fx + dx, windowSize.height * fy + dy);
}

std::string ccPropertyWriteWindowPosition(const CCPoint& position)
{
    // Fraction 0 makes the text independent of the window: (100, 50) reads back as (100, 50) at
    // any size.
    return ccPropertyFormat("{{%f,%f}, {%f,%f}}", 0.0f, position.x, 0.0f, position.y);
}

namespace {

// Reads up to four decimal components with a pattern of %d or %u
// conversions; unsigned and signed conversions both land in int storage.
int readComponents(const std::string& text, const char* pattern, int* v)
{
    // A NULL pattern reads nothing, so every preset is kept.
    if (!pattern)
    {
        return 0;
    }
    if (std::strstr(pattern, "%u"))
    {
        // Preloaded with the presets, so components the text lacks survive the copy back below.
        unsigned int u[4] = {static_cast<unsigned int>(v[0]), static_cast<unsigned int>(v[1]),
                             static_cast<unsigned int>(v[2]), static_cast<unsigned int>(v[3])};
        int n = std::sscanf(text.c_str(), pattern, &u[0], &u[1], &u[2], &u[3]);
        for (int i = 0; i < 4; ++i)
        {
            v[i] = static_cast<int>(u[i]);
        }
        return n;
    }
    // sscanf leaves pointer arguments beyond the pattern's conversions untouched, which lets
    // three-component patterns share this four-slot call.
    return std::sscanf(text.c_str(), pattern, &v[0], &v[1], &v[2], &v[3]);
}

} // namespace

ccColor3B ccPropertyReadColor3(const std::string& text, const char* pattern, const ccColor3B& preset)
{
    // The fourth slot is only filler for the shared four-slot reader.
    int v[4] = {preset.r, preset.g, preset.b, 0};
    readComponents(text, pattern, v);
    // Keeping the low 8 bits wraps out-of-range numbers: 300 becomes 44 and -1 becomes 255.
    return ccc3(static_cast<GLubyte>(v[0] & 0xFF), static_cast<GLubyte>(v[1] & 0xFF), static_cast<GLubyte>(v[2] & 0xFF));
}

std::string ccPropertyWriteColor3(const ccColor3B& color, const char* pattern)
{
    // A NULL pattern writes the empty text.
    if (!pattern)
    {
        return std::string();
    }
    // The components are cast to unsigned int or int so the variadic arguments match the pattern's
    // conversions.
    if (std::strstr(pattern, "%u"))
    {
        return ccPropertyFormat(pattern, static_cast<unsigned int>(color.r), static_cast<unsigned int>(color.g),
                                static_cast<unsigned int>(color.b));
    }
    return ccPropertyFormat(pattern, static_cast<int>(color.r), static_cast<int>(color.g), static_cast<int>(color.b));
}

ccColor4B ccPropertyReadColor4(const std::string& text, const char* pattern, const ccColor4B& preset)
{
    int v[4] = {preset.r, preset.g, preset.b, preset.a};
    readComponents(text, pattern, v);
    return ccc4(static_cast<GLubyte>(v[0] & 0xFF), static_cast<GLubyte>(v[1] & 0xFF), static_cast<GLubyte>(v[2] & 0xFF),
                static_cast<GLubyte>(v[3] & 0xFF));
}

std::string ccPropertyWriteColor4(const ccColor4B& color, const char* pattern)
{
    if (!pattern)
    {
        return std::string();
    }
    if (std::strstr(pattern, "%u"))
    {
        return ccPropertyFormat(pattern, static_cast<unsigned int>(color.r), static_cast<unsigned int>(color.g),
                                static_cast<unsigned int>(color.b), static_cast<unsigned int>(color.a));
    }
    return ccPropertyFormat(pattern, static_cast<int>(color.r), static_cast<int>(color.g), static_cast<int>(color.b),
                            static_cast<int>(color.a));
}

NS_CC_END
