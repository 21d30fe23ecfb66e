/*
 * Runs the whole application in this process, drives 10,000 frames of 1/30 s, and compares live
 * heap bytes and resident memory between frame 1,000 and frame 10,000 against fixed limits. Under
 * AddressSanitizer the heap figure comes from the sanitizer's allocation count, otherwise from
 * mallinfo2.
 */
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#endif
#ifdef SOAK_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "InProcessApp.h"

USING_NS_CC;

namespace {

// Bytes the program holds on its heap now.
long long LiveHeapBytes()
{
#ifdef SOAK_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

long long ResidentKilobytes()
{
    long long pages = 0;
    long long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    // The second field of statm is resident pages; multiplying by 4 assumes 4 kB pages, and an
    // unreadable file gives 0.
    return resident * 4;
}

TEST(HeadlessSoakTest, TenThousandFramesHoldNoMoreMemory)
{
    InProcessApp run;
    ASSERT_TRUE(run.Start());

    const float dt = 1.0f / 30;
    // The first 1000 frames run outside the measurement so one-time startup allocations are not
    // counted.
    CCFrameDriver::runFrames(1000, dt);
    const long long heapBefore = LiveHeapBytes();
    const long long rssBefore = ResidentKilobytes();
    CCFrameDriver::runFrames(9000, dt);
    const long long heapAfter = LiveHeapBytes();
    const long long rssAfter = ResidentKilobytes();
    std::printf("live heap %lld -> %lld bytes, resident %lld -> %lld kB\n", heapBefore, heapAfter, rssBefore,
                rssAfter);
    EXPECT_LT(heapAfter - heapBefore, 64 * 1024);
    // Resident size is in kB, so the limit is 4 MiB, against 64 KiB for the heap.
    EXPECT_LT(rssAfter - rssBefore, 4 * 1024);

    run.Stop();
    EXPECT_EQ((std::vector<int>{0}), InProcessApp::Exits());
}

} // namespace
