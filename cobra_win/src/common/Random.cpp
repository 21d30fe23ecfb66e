/*
 * Produces pseudo-random 32-bit numbers with a four-word xorshift generator; its state is shared
 * by every caller and updated without locking.
 */
#include "common/Random.h"

#include <cstdint>
#include <ctime>

namespace cobra_win {

namespace {
uint32_t s_x = 0;
uint32_t s_y = 0;
uint32_t s_z = 0;
uint32_t s_w = 0;
bool s_seeded = false;

uint32_t now_seconds()
{
    return static_cast<uint32_t>(std::time(nullptr));
}
} // namespace

uint32_t xorshift_random()
{
    // Seeded lazily from the current second, so runs that start within the same second repeat the
    // same sequence.
    if (!s_seeded) {
        s_x = now_seconds() ^ 123456789u;
        s_y = now_seconds() ^ 362436069u;
        s_z = now_seconds() ^ 521288629u;
        s_w = now_seconds() ^ 88675123u;
        s_seeded = true;
    }
    const uint32_t t = s_x ^ (s_x << 11);
    s_x = s_y;
    s_y = s_z;
    s_z = s_w;
    s_w = s_w ^ (s_w >> 19) ^ t ^ (t >> 8);
    return s_w;
}

} // namespace cobra_win
