#ifndef COBRA_WIN_COMMON_PARSER_H
#define COBRA_WIN_COMMON_PARSER_H

#include <cstdint>

namespace cobra_win {

// Reads the fields of one line of text, one field per call, split at a
// one-character separator (TAB for tables; 0 reads a zero-terminated value
// as a single field). The text is not owned.
//
// Every reader takes the next field and returns false for an empty field,
// for a field that does not convert (the destination is then untouched) and
// for a read past the last field. A failed read still moves past its field.
// A read with the cursor exactly at the end sees an empty text: numeric
// readers fail, the string reader gives "" (the field after a trailing
// separator). Bytes at or beyond the size are never read.
//
// Fields are gathered into work buffers of 1,024 (numbers) and 10,240
// (strings) bytes; longer fields are cut to fit.
class Parser
{
public:
    Parser(const char* pText, uint32_t iSize, char cSeparator);

    bool parser_string_value(char* pBuffer, uint32_t iLen);
    bool parser_int_value(int* pValue);
    bool parser_float_value(float* pValue);
    bool parser_char_value(char* pValue);
    bool parser_bool_value(unsigned char* pValue);
    bool parser_int64_value(long long* pValue);

    uint32_t get_cursor() const { return m_iCursor; }

    static const uint32_t kNumberBufferSize = 1024;
    static const uint32_t kStringBufferSize = 10240;

private:
    // Collects the next field into pOut (zero-terminated, at most
    // iOutSize - 1 characters). False when there is no field or it is empty.
    bool next_field(char* pOut, uint32_t iOutSize);

    const char* m_pText;
    uint32_t m_iSize;
    char m_cSeparator;
    uint32_t m_iCursor;
};

} // namespace cobra_win

#endif
