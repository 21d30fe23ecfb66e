#ifndef COBRA_WIN_COMMON_RANDOM_H
#define COBRA_WIN_COMMON_RANDOM_H

#include <cstdint>

namespace cobra_win {

// Next value of a process-wide xorshift128 generator, seeded from the time
// on the first call. Not thread-safe: call it from the main thread.
uint32_t xorshift_random();

} // namespace cobra_win

#endif
