/*
 * Starts a Worker through IThread::start and joins its pthread handle. The value returned by run,
 * 7, comes back as the thread's exit value and is read through intptr_t.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <pthread.h>

#include "common/Thread.h"

namespace {

class Worker : public cobra_win::IThread
{
public:
    int run() override
    {
        ran = true;
        return 7;
    }
    std::atomic<bool> ran{false};
};

} // namespace

TEST(ThreadTest, StartRunsTheBodyOnItsOwnThread)
{
    Worker worker;
    ASSERT_TRUE(worker.start());
    void* result = nullptr;
    ASSERT_EQ(0, pthread_join(worker.get_handle(), &result));
    EXPECT_TRUE(worker.ran);
    EXPECT_EQ(7, static_cast<int>(reinterpret_cast<intptr_t>(result)));
}
