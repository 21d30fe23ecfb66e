#ifndef COBRA_WIN_COMMON_STRING_H
#define COBRA_WIN_COMMON_STRING_H

#include <cstdint>

namespace cobra_win {

// Bounded text copy into a field of iLen bytes: the result is always
// zero-terminated and cut to iLen - 1 characters. Returns the number of
// characters copied (without the terminator). Source and destination must
// not overlap.
uint32_t copy(char* pDes, const char* pSrc, uint32_t iLen);

// 1 when the texts are equal, else 0. iExact == 1 compares byte for byte;
// any other value ignores the case of the ASCII letters A to Z.
int compare(const char* pBuffer1, const char* pBuffer2, int iExact);

} // namespace cobra_win

#endif
