/*
 * Reads the wall clock in microseconds through gettimeofday and converts seconds to local calendar
 * time. Any installed clock replaces the real one for every caller of SystemClock.
 */
#include "SystemClock.h"

#include <sys/time.h>

#include <cstring>

namespace {

class RealClock : public ISystemClock
{
public:
    long long GetMicroSecond() const override
    {
        struct timeval tv;
        gettimeofday(&tv, nullptr);
        // Whole seconds are scaled to microseconds and the sub-second part is added.
        return static_cast<long long>(tv.tv_sec) * 1000000LL + tv.tv_usec;
    }
};

const RealClock g_RealClock;

} // namespace

const ISystemClock* SystemClock::ms_pClock = nullptr;

void ISystemClock::ToLocalTime(long long seconds, struct tm* pOut) const
{
    const time_t t = static_cast<time_t>(seconds);
    // If the conversion fails, the result is all zero fields rather than left unset.
    if (localtime_r(&t, pOut) == nullptr) {
        memset(pOut, 0, sizeof(*pOut));
    }
}

void SystemClock::Install(const ISystemClock* pClock)
{
    ms_pClock = pClock;
}

const ISystemClock& SystemClock::Get()
{
    return ms_pClock ? *ms_pClock : g_RealClock;
}

long long SystemClock::NowSecond()
{
    // Plain division would round toward zero. For example, us = -1 gives -((1 + 999999) / 1000000)
    // = -1, not 0.
    const long long us = NowMicroSecond();
    // Whole seconds, rounded down also before 1970.
    return us >= 0 ? us / 1000000LL : -((-us + 999999LL) / 1000000LL);
}
