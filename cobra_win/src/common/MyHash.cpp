/*
 * Hashes a non-empty C string into 32 bits, mixing each character into the running value with one
 * formula at even positions and another at odd ones.
 */
#include "common/MyHash.h"

#include <cstdint>
#include <cstring>

#include "common/Assert.h"

namespace cobra_win {

uint32_t ap_hash(const char* pStr)
{
    COBRA_ASSERT(pStr != nullptr && std::strlen(pStr) > 0, "pStr!=NULL && strlen(pStr)>0",
                 "cobra_win/src/common/MyHash", 201);
    uint32_t hash = 0xAAAAAAAAu;
    for (uint32_t i = 0; pStr[i] != '\0'; ++i) {
        // Characters count as signed bytes widened to 32 bits.
        const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(pStr[i])));
        // A byte such as 0xE9 enters as 0xFFFFFFE9, so high bytes also flip the upper 24 bits.
        if ((i & 1u) == 0) {
            hash ^= (hash << 7) ^ (hash >> 3) ^ c;
        } else {
            hash ^= ~((hash << 11) ^ (hash >> 5) ^ c);
        }
    }
    return hash;
}

} // namespace cobra_win
