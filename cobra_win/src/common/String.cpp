/*
 * Bounded C-string helpers: copy writes a source string into a fixed-size destination and always
 * ends it with a zero, and compare tests two strings for equality, either exactly or ignoring
 * ASCII case.
 */
#include "common/String.h"

#include <cstdint>
#include <cstring>

#include "common/Assert.h"

namespace cobra_win {

namespace {
const char* const kFile = "cobra_win/src/common/String";

char lower_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

uint32_t copy(char* pDes, const char* pSrc, uint32_t iLen)
{
    COBRA_ASSERT(pDes != nullptr && iLen > 0 && pSrc != nullptr,
                 "(pDes!=NULL) && (iLen>0) && (pSrc!=NULL)", kFile, 12);
    const size_t srcLen = std::strlen(pSrc);
    const uintptr_t des = reinterpret_cast<uintptr_t>(pDes);
    const uintptr_t src = reinterpret_cast<uintptr_t>(pSrc);
    // Together the two checks reject any source whose bytes, terminator included, overlap a
    // destination region of the same length.
    COBRA_ASSERT(!((src < des) && (src + srcLen >= des)),
                 "!((pSrc<pDes)&&(pSrc+strlen(pSrc)>=pDes))", kFile, 13);
    COBRA_ASSERT(!((src > des) && (des + srcLen >= src)),
                 "!((pSrc>pDes)&&(pDes+strlen(pSrc)>=pSrc))", kFile, 14);
    // The return is the number of characters copied: "hello" with iLen 6 gives 5, and with iLen 4
    // gives "hel" and 3.
    if (srcLen < iLen) {
        std::memcpy(pDes, pSrc, srcLen + 1);
        return static_cast<uint32_t>(srcLen);
    }
    std::memcpy(pDes, pSrc, iLen - 1);
    pDes[iLen - 1] = '\0';
    return iLen - 1;
}

int compare(const char* pBuffer1, const char* pBuffer2, int iExact)
{
    COBRA_ASSERT(pBuffer1 != nullptr && pBuffer2 != nullptr,
                 "(pBuffer1!=NULL) && (pBuffer2!=NULL)", kFile, 52);
    // Any iExact other than 1 selects the case-insensitive test, which first rejects strings of
    // different lengths.
    if (iExact == 1) {
        return std::strcmp(pBuffer1, pBuffer2) == 0 ? 1 : 0;
    }
    const size_t len = std::strlen(pBuffer1);
    if (len != std::strlen(pBuffer2)) {
        return 0;
    }
    for (size_t i = 0; i < len; ++i) {
        if (lower_ascii(pBuffer1[i]) != lower_ascii(pBuffer2[i])) {
            return 0;
        }
    }
    return 1;
}

} // namespace cobra_win
