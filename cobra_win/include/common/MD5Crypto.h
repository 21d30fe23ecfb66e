#ifndef COBRA_WIN_COMMON_MD5CRYPTO_H
#define COBRA_WIN_COMMON_MD5CRYPTO_H

#include <string>

namespace cobra_win {

// MD5 digest of nLength bytes as 32 lower-case hexadecimal characters.
// An empty input (nLength 0, pBuf may then be null) gives the digest of the
// empty message; a null buffer with bytes to read or a negative length stops
// the program.
std::string md5(const unsigned char* pBuf, int nLength);

} // namespace cobra_win

#endif
