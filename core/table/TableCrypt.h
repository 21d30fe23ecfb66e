#ifndef CORE_TABLE_TABLECRYPT_H
#define CORE_TABLE_TABLECRYPT_H

#include <cstddef>

// Whole-buffer XOR with a repeating key: byte i ^= key[i mod strlen(key)].
// The same call enciphers and deciphers. A null or empty key leaves the
// buffer as it is (callers refuse enciphered data without a key).
char* TableXorCrypt(const char* key, char* buffer, size_t length);

#endif
