#include "xml/TinyXml.h"

#include <cstring>
#include <string>

namespace vexotinyxml {

namespace {

bool IsContinuationByte(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

// TinyXML takes a lead byte together with the bytes its sequence claims,
// whatever they are: a lead byte without its continuation bytes would
// swallow a closing quote or the end of the text.
bool IsCompleteSequence(const char* pText, size_t iAt, size_t iTextLen)
{
    const int n = ::TiXmlBase::utf8ByteTable[static_cast<unsigned char>(pText[iAt])];
    if (n <= 1) {
        return true;
    }
    if (iTextLen - iAt < static_cast<size_t>(n)) {
        return false;
    }
    for (int k = 1; k < n; ++k) {
        if (!IsContinuationByte(static_cast<unsigned char>(pText[iAt + k]))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TiXmlDocument::LoadBuffer(const char* pBuffer, size_t iLength)
{
    Clear();
    if (pBuffer == nullptr) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UTF8);
        return false;
    }

    const void* pZero = memchr(pBuffer, 0, iLength);
    const size_t iTextLen = pZero ? static_cast<size_t>(static_cast<const char*>(pZero) - pBuffer) : iLength;

    std::string text;
    text.reserve(iTextLen);
    for (size_t i = 0; i < iTextLen; ++i) {
        const char c = pBuffer[i];
        if (!IsCompleteSequence(pBuffer, i, iTextLen)) {
            // Read as the Latin-1 character of that byte.
            const unsigned char b = static_cast<unsigned char>(c);
            text.push_back(static_cast<char>(0xC0 | (b >> 6)));
            text.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        } else if (c == '\r') {
            text.push_back('\n');
            if (i + 1 < iTextLen && pBuffer[i + 1] == '\n') {
                ++i;
            }
        } else {
            text.push_back(c);
        }
    }

    Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !Error();
}

} // namespace vexotinyxml
