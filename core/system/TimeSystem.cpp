/*
 * Passes clock reads through to SystemClock, keeps the last frame delta, and counts UTC day
 * boundaries between two moments.
 */
#include "TimeSystem.h"

#include "LoggerSystem.h"
#include "SystemClock.h"

namespace {

const long long kSecondsPerDay = 86400;

// The UTC day number of a moment, rounded down also before 1970; defined for
// every 64-bit time.
long long DayNumber(long long seconds)
{
    // Integer division rounds toward zero. For example, seconds = -1 gives day 0 and remainder -1,
    // and the correction makes it -1.
    long long day = seconds / kSecondsPerDay;
    if (seconds % kSecondsPerDay < 0) {
        --day;
    }
    return day;
}

} // namespace

TimeSystem::TimeSystem() : m_fLastTickTime(0.0f)
{
}

TimeSystem::~TimeSystem()
{
}

bool TimeSystem::Init()
{
    LoggerSystem::LogInfo("Init TimeSystem Success\n");
    return true;
}

void TimeSystem::Tick(float fDelta)
{
    // Only the most recent delta is kept.
    m_fLastTickTime = fDelta;
}

void TimeSystem::Destroy()
{
    LoggerSystem::LogInfo("Destroy TimeSystem Success\n");
}

long long TimeSystem::GetCurrentMicroSecond() const
{
    return SystemClock::NowMicroSecond();
}

long long TimeSystem::GetCurrentSecond() const
{
    return SystemClock::NowSecond();
}

// Counts UTC midnights from a to b and is negative when b is earlier. For example, a = 86399 and b
// = 86400 are days 0 and 1, so the result is 1 although they are one second apart.
long long TimeSystem::GetIntervalDay(long long a, long long b) const
{
    return DayNumber(b) - DayNumber(a);
}
