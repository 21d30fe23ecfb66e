/*
 * XORs the buffer in place with the key repeated end to end, so applying it twice restores the
 * input.
 */
#include "TableCrypt.h"

#include <cstring>

char* TableXorCrypt(const char* key, char* buffer, size_t length)
{
    if (key == nullptr || buffer == nullptr) {
        return buffer;
    }
    const size_t keyLength = std::strlen(key);
    if (keyLength == 0) {
        return buffer;
    }
    size_t k = 0;
    for (size_t i = 0; i < length; ++i) {
        buffer[i] = static_cast<char>(buffer[i] ^ key[k]);
        // Wrapping k avoids a modulo per byte; with a 3-byte key, bytes 0, 3 and 6 all use key[0].
        if (++k == keyLength) {
            k = 0;
        }
    }
    return buffer;
}
