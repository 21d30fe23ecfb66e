/*
 * Computes the MD5 digest of a byte buffer and returns it as 32 lowercase hex characters. md5
 * passes each whole 64-byte block of input to transform. It then builds one or two final blocks in
 * a local tail buffer and transforms those as well. Every block updates one Md5State, whose four
 * words are written out at the end, low byte of each word first.
 */
#include "common/MD5Crypto.h"

#include <cstdint>
#include <cstring>

#include "common/Assert.h"

namespace cobra_win {

namespace {

const char* const kFile = "cobra_win/src/common/MD5Crypto";

// Running chaining value of one digest; a fresh instance holds MD5's fixed starting words, so each
// md5 call starts from the same state.
struct Md5State
{
    uint32_t a = 0x67452301u;
    uint32_t b = 0xefcdab89u;
    uint32_t c = 0x98badcfeu;
    uint32_t d = 0x10325476u;
};

// Only called with kShift amounts, which all lie between 4 and 23, so neither shift reaches 32,
// which would be undefined for a 32-bit value.
inline uint32_t rotl(uint32_t x, unsigned n)
{
    return (x << n) | (x >> (32 - n));
}

// Per-step shift amounts and sine-derived constants.
const unsigned kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

const uint32_t kSine[64] = {
    0xd76aa478u, 0xe8c7b756u, 0x242070dbu, 0xc1bdceeeu, 0xf57c0fafu, 0x4787c62au, 0xa8304613u, 0xfd469501u,
    0x698098d8u, 0x8b44f7afu, 0xffff5bb1u, 0x895cd7beu, 0x6b901122u, 0xfd987193u, 0xa679438eu, 0x49b40821u,
    0xf61e2562u, 0xc040b340u, 0x265e5a51u, 0xe9b6c7aau, 0xd62f105du, 0x02441453u, 0xd8a1e681u, 0xe7d3fbc8u,
    0x21e1cde6u, 0xc33707d6u, 0xf4d50d87u, 0x455a14edu, 0xa9e3e905u, 0xfcefa3f8u, 0x676f02d9u, 0x8d2a4c8au,
    0xfffa3942u, 0x8771f681u, 0x6d9d6122u, 0xfde5380cu, 0xa4beea44u, 0x4bdecfa9u, 0xf6bb4b60u, 0xbebfbc70u,
    0x289b7ec6u, 0xeaa127fau, 0xd4ef3085u, 0x04881d05u, 0xd9d4d039u, 0xe6db99e5u, 0x1fa27cf8u, 0xc4ac5665u,
    0xf4292244u, 0x432aff97u, 0xab9423a7u, 0xfc93a039u, 0x655b59c3u, 0x8f0ccc92u, 0xffeff47du, 0x85845dd1u,
    0x6fa87e4fu, 0xfe2ce6e0u, 0xa3014314u, 0x4e0811a1u, 0xf7537e82u, 0xbd3af235u, 0x2ad7d2bbu, 0xeb86d391u,
};

void transform(Md5State& s, const unsigned char block[64])
{
    uint32_t m[16];
    // Reads the block as sixteen little-endian words: bytes 01 02 03 04 become 0x04030201.
    for (int i = 0; i < 16; ++i) {
        m[i] = static_cast<uint32_t>(block[i * 4]) | (static_cast<uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<uint32_t>(block[i * 4 + 2]) << 16) |
               (static_cast<uint32_t>(block[i * 4 + 3]) << 24);
    }
    uint32_t a = s.a, b = s.b, c = s.c, d = s.d;
    // Four rounds of sixteen steps, each round with its own mixing function and order of message
    // words; step 17 uses word (5*17+1)%16 = 6 and step 33 uses word (3*33+5)%16 = 8.
    for (unsigned i = 0; i < 64; ++i) {
        uint32_t f;
        unsigned g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t tmp = d;
        d = c;
        c = b;
        b = b + rotl(a + f + kSine[i] + m[g], kShift[i]);
        a = tmp;
    }
    // The block's result is added to the incoming state rather than replacing it, so each block
    // depends on every block before it.
    s.a += a;
    s.b += b;
    s.c += c;
    s.d += d;
}

} // namespace

std::string md5(const unsigned char* pBuf, int nLength)
{
    COBRA_ASSERT(nLength >= 0 && (pBuf != nullptr || nLength == 0), "pBuf!=NULL && nLength>0",
                 kFile, 141);
    Md5State s;
    const size_t len = static_cast<size_t>(nLength);
    size_t done = 0;
    // done never passes len, so len - done cannot underflow; 100 input bytes give one full block
    // here and leave 36 bytes over.
    for (; len - done >= 64; done += 64) {
        transform(s, pBuf + done);
    }

    // Padding: 0x80, zeros, then the bit length little-endian.
    unsigned char tail[128] = {0};
    const size_t rest = len - done;
    if (rest > 0) {
        std::memcpy(tail, pBuf + done, rest);
    }
    tail[rest] = 0x80;
    // With 56 or more leftover bytes, the marker and the 8-byte length do not fit in one block, so
    // a second block is used; 60 leftover bytes put the length at tail[120..127].
    const size_t tailLen = rest < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(len) * 8u;
    for (int i = 0; i < 8; ++i) {
        tail[tailLen - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    transform(s, tail);
    if (tailLen == 128) {
        transform(s, tail + 64);
    }

    static const char kHex[] = "0123456789abcdef";
    const uint32_t words[4] = {s.a, s.b, s.c, s.d};
    std::string out;
    out.reserve(32);
    for (uint32_t w : words) {
        for (int i = 0; i < 4; ++i) {
            const unsigned byte = (w >> (8 * i)) & 0xFFu;
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

} // namespace cobra_win
