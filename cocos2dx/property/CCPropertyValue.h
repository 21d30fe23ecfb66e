#ifndef __CC_PROPERTY_VALUE_H__
#define __CC_PROPERTY_VALUE_H__

#include "CCGeometry.h"
#include "ccTypes.h"
#include <string>

NS_CC_BEGIN

/**
 * Readers and writers of the value texts shared by every property class.
 *
 * Numeric readers scan the text with one fixed pattern (whitespace in the
 * pattern matches any run of whitespace, including none; characters after
 * the last conversion are ignored); numbers the text does not give keep the
 * preset passed in. Writers format with the same pattern and never truncate.
 */

/** "true" or "1" exactly; every other text is false. */
bool ccPropertyReadBool(const std::string& text);
/** "true" or "false". */
std::string ccPropertyWriteBool(bool value);

float ccPropertyReadFloat(const std::string& text, float preset);
/** "%f". */
std::string ccPropertyWriteFloat(float value);

int ccPropertyReadInt(const std::string& text, int preset);
std::string ccPropertyWriteInt(int value);
unsigned int ccPropertyReadUInt(const std::string& text, unsigned int preset);
std::string ccPropertyWriteUInt(unsigned int value);

/** "{%f,%f}": x or width first. */
CCPoint ccPropertyReadPair(const std::string& text, const CCPoint& preset);
std::string ccPropertyWritePair(const CCPoint& value);

/**
 * "{{%f,%f}, {%f,%f}}" read as fx, dx, fy, dy: the point is
 * (window width * fx + dx, window height * fy + dy), every number preset 0.
 */
CCPoint ccPropertyReadWindowPosition(const std::string& text, const CCSize& windowSize);
/** Written with fraction 0 and the coordinate as offset on each axis. */
std::string ccPropertyWriteWindowPosition(const CCPoint& position);

/**
 * A colour in a brace pattern of three decimal components, red first, such as
 * "{%d,%d,%d}", "{%d, %d, %d}" or "{%u,%u,%u}"; each stored in 8 bits.
 */
ccColor3B ccPropertyReadColor3(const std::string& text, const char* pattern, const ccColor3B& preset);
std::string ccPropertyWriteColor3(const ccColor3B& color, const char* pattern);
/** Four components, opacity last, such as "{%d,%d,%d,%d}". */
ccColor4B ccPropertyReadColor4(const std::string& text, const char* pattern, const ccColor4B& preset);
std::string ccPropertyWriteColor4(const ccColor4B& color, const char* pattern);

/** printf into a text of whatever length the result needs. */
std::string ccPropertyFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

NS_CC_END

#endif // __CC_PROPERTY_VALUE_H__
