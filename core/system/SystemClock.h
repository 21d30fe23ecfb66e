#ifndef CORE_SYSTEM_SYSTEMCLOCK_H
#define CORE_SYSTEM_SYSTEMCLOCK_H

#include <ctime>

// The wall clock every system reads. The real clock is used unless another
// one is installed (tests install a clock they set by hand).
class ISystemClock
{
public:
    virtual ~ISystemClock() {}

    // Microseconds since 1970-01-01 00:00:00 UTC.
    virtual long long GetMicroSecond() const = 0;

    // The local calendar time of a moment given in seconds since 1970.
    virtual void ToLocalTime(long long seconds, struct tm* pOut) const;
};

class SystemClock
{
public:
    // Installs a clock (not owned); null goes back to the real clock.
    static void Install(const ISystemClock* pClock);
    static const ISystemClock& Get();

    static long long NowMicroSecond() { return Get().GetMicroSecond(); }
    static long long NowSecond();
    static void LocalTime(long long seconds, struct tm* pOut) { Get().ToLocalTime(seconds, pOut); }

private:
    static const ISystemClock* ms_pClock;
};

#endif
