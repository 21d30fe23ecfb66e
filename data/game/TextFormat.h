#ifndef DATA_GAME_TEXTFORMAT_H
#define DATA_GAME_TEXTFORMAT_H

#include <cstddef>
#include <string>

// Formatting of display texts that come from the tables. A system text used as
// a printf format is data, not code: it is only handed to snprintf when it
// holds exactly one conversion of the kind the caller passes, and the output
// is always bounded by the buffer. Any other text is shown as it stands.
namespace text_format {

enum class ArgKind { Int, Real };

// True when format holds exactly one conversion of the given kind ("%d"/"%i"
// with optional flags, width and precision for Int; "%f", "%e", "%g" and
// their upper-case forms, optionally with "l", for Real) and nothing else but
// literal text and "%%".
bool IsSingleConversion(const char* format, ArgKind kind);

// Writes format with value into buffer (size bytes, always terminated when
// size > 0). A format that does not pass IsSingleConversion is copied as it
// stands, cut to fit.
void FormatInt(char* buffer, size_t size, const std::string& format, int value);
void FormatReal(char* buffer, size_t size, const std::string& format, double value);

// Copies text into a fixed array of size bytes: at most size - 1 bytes, cut
// back to the start of a UTF-8 character so no character is split, and always
// terminated. The rest of the array is zero.
void CopyUtf8Bounded(char* dest, size_t size, const std::string& text);

} // namespace text_format

#endif
