/*
 * Drives the director's frames. run() calls mainLoop once per animation interval, paced by a
 * steady-clock deadline, until stop() sets the shared atomic flag or the director is gone;
 * runFrames() calls mainLoop with a fixed delta and never sleeps.
 */
#include "CCFrameDriver.h"
#include "CCDirector.h"

#include <atomic>
#include <chrono>
#include <thread>

NS_CC_BEGIN

static std::atomic<bool> s_stopRequested(false);

void CCFrameDriver::run()
{
    // Cleared on entry, so a stop() made before run() starts has no effect.
    s_stopRequested = false;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
    while (!s_stopRequested && CCDirector::hasSharedDirector())
    {
        CCDirector* director = CCDirector::sharedDirector();
        double interval = director->getAnimationInterval();
        director->mainLoop();
        // mainLoop can end the director, so this is checked again before sleeping.
        if (!CCDirector::hasSharedDirector())
        {
            break;
        }
        // Advances from the previous deadline, not from now, so mainLoop's own time is absorbed:
        // at a 0.0167 s interval, a 5 ms frame then sleeps about 11.7 ms.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(interval));
        std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
        if (next < now)
        {
            // Running late: do not try to catch up with a burst of frames.
            next = now;
        }
        std::this_thread::sleep_until(next);
    }
}

void CCFrameDriver::stop()
{
    s_stopRequested = true;
}

unsigned int CCFrameDriver::runFrames(unsigned int n, float dt)
{
    unsigned int ran = 0;
    for (; ran < n; ++ran)
    {
        if (!CCDirector::hasSharedDirector())
        {
            break;
        }
        CCDirector::sharedDirector()->mainLoop(dt);
    }
    return ran;
}

NS_CC_END
