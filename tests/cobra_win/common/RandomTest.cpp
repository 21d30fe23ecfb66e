#include <gtest/gtest.h>

#include <cstdint>

#include "common/Random.h"

// After four calls the generator's state words are exactly the last four
// outputs, so every later output follows from them whatever the seed was.
TEST(RandomTest, OutputsFollowTheXorshift128Recurrence)
{
    uint32_t out[12];
    for (uint32_t& v : out) {
        v = cobra_win::xorshift_random();
    }
    for (int i = 4; i < 12; ++i) {
        const uint32_t x = out[i - 4];
        const uint32_t w = out[i - 1];
        const uint32_t t = x ^ (x << 11);
        EXPECT_EQ(w ^ (w >> 19) ^ t ^ (t >> 8), out[i]) << "output " << i;
    }
}
