#include "xml/TinyXml.h"

#include <cstring>
#include <string>

namespace vexotinyxml {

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
        if (c == '\r') {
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
