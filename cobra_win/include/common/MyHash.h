#ifndef COBRA_WIN_COMMON_MYHASH_H
#define COBRA_WIN_COMMON_MYHASH_H

#include <cstdint>

namespace cobra_win {

// 32-bit hash of a non-empty text (AP hash, start value 0xAAAAAAAA).
uint32_t ap_hash(const char* pStr);

} // namespace cobra_win

#endif
