/*
 * Splits a text buffer into fields divided by one separator character and converts them one at a
 * time. Each parser_*_value call reads the next field into a stack buffer through next_field, then
 * parses it with sscanf or copies it. m_iCursor is the only state kept between calls, so fields
 * must be requested in the order they appear. A field is consumed even when its conversion fails.
 */
#include "common/Parser.h"

#include <cstdint>
#include <cstdio>

#include "common/Assert.h"
#include "common/String.h"

namespace cobra_win {

Parser::Parser(const char* pText, uint32_t iSize, char cSeparator)
    : m_pText(pText),
      // The cursor must be able to step one past the size.
      m_iSize(iSize < UINT32_MAX ? iSize : UINT32_MAX - 1),
      m_cSeparator(cSeparator),
      m_iCursor(0)
{
}

bool Parser::next_field(char* pOut, uint32_t iOutSize)
{
    // A cursor of size+1 marks that the last field has already been returned.
    if (m_iCursor > m_iSize) {
        return false;
    }
    // The byte at the size is taken as the 0 that ends every caller's text.
    auto at = [this](uint32_t i) -> char { return i < m_iSize ? m_pText[i] : '\0'; };

    uint32_t i = m_iCursor;
    // An empty field, such as the middle of "1,,2", is stepped over and reported as false.
    if (at(i) == m_cSeparator) {
        m_iCursor = i + 1;
        return false;
    }

    uint32_t n = 0;
    // The first byte is taken before the loop, so a cursor sitting exactly at the size yields an
    // empty field and true: "12," gives "12" and then "".
    pOut[n++] = at(i);
    uint32_t j = i + 1;
    while (j < m_iSize && m_pText[j] != m_cSeparator) {
        // Bytes beyond the output size are dropped but still scanned, so the cursor always lands
        // just past the next separator.
        if (n < iOutSize - 1) {
            pOut[n++] = m_pText[j];
        }
        ++j;
    }
    pOut[n] = '\0';
    // Past the separator, or past the end so that the next read fails.
    m_iCursor = j < m_iSize ? j + 1 : (j > m_iSize ? j : m_iSize + 1);
    return true;
}

bool Parser::parser_string_value(char* pBuffer, uint32_t iLen)
{
    COBRA_ASSERT(pBuffer != nullptr && iLen > 0, "(pBuffer!=NULL) && (iLen>0)",
                 "cobra_win/src/common/Parser", 63);
    char work[kStringBufferSize];
    if (!next_field(work, kStringBufferSize)) {
        return false;
    }
    copy(pBuffer, work, iLen);
    return true;
}

bool Parser::parser_int_value(int* pValue)
{
    char work[kNumberBufferSize];
    if (!next_field(work, kNumberBufferSize)) {
        return false;
    }
    int v = 0;
    if (std::sscanf(work, "%d", &v) < 1) {
        return false;
    }
    *pValue = v;
    return true;
}

bool Parser::parser_float_value(float* pValue)
{
    char work[kNumberBufferSize];
    if (!next_field(work, kNumberBufferSize)) {
        return false;
    }
    float v = 0.0f;
    if (std::sscanf(work, "%f", &v) < 1) {
        return false;
    }
    *pValue = v;
    return true;
}

bool Parser::parser_char_value(char* pValue)
{
    char work[kNumberBufferSize];
    if (!next_field(work, kNumberBufferSize)) {
        return false;
    }
    char v = 0;
    if (std::sscanf(work, "%c", &v) < 1) {
        return false;
    }
    *pValue = v;
    return true;
}

bool Parser::parser_bool_value(unsigned char* pValue)
{
    char work[kNumberBufferSize];
    if (!next_field(work, kNumberBufferSize)) {
        return false;
    }
    unsigned int v = 0;
    if (std::sscanf(work, "%u", &v) < 1) {
        return false;
    }
    *pValue = static_cast<unsigned char>(v & 0xFFu);
    return true;
}

bool Parser::parser_int64_value(long long* pValue)
{
    char work[kNumberBufferSize];
    if (!next_field(work, kNumberBufferSize)) {
        return false;
    }
    long long v = 0;
    if (std::sscanf(work, "%lld", &v) < 1) {
        return false;
    }
    *pValue = v;
    return true;
}

} // namespace cobra_win
