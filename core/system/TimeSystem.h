#ifndef CORE_SYSTEM_TIMESYSTEM_H
#define CORE_SYSTEM_TIMESYSTEM_H

#include "common/Singleton2.h"

// The frame's delta time and the wall clock (see SystemClock).
class TimeSystem : public cobra_win::Singleton2<TimeSystem>
{
public:
    TimeSystem();
    virtual ~TimeSystem();

    bool Init();
    // Stores the frame's (scaled) delta time in seconds.
    void Tick(float fDelta);
    void Destroy();

    float GetLastTickTime() const { return m_fLastTickTime; }

    // Microseconds since 1970.
    long long GetCurrentMicroSecond() const;
    // Whole seconds since 1970.
    long long GetCurrentSecond() const;
    // Calendar days (UTC dates) from the date of a to the date of b, both in
    // seconds since 1970: 0 on the same date, negative when b is earlier.
    long long GetIntervalDay(long long a, long long b) const;

private:
    float m_fLastTickTime;
};

#endif
