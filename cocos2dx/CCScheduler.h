#ifndef __CC_SCHEDULER_H__
#define __CC_SCHEDULER_H__

#include "CCObject.h"
#include "ccMacros.h"

#include <unordered_map>
#include <vector>

NS_CC_BEGIN

class CCScheduler;
class CCSet;

/** Priority of the system's own update selectors (the action manager). */
enum {
    kCCPrioritySystem = INT_MIN,
    kCCPriorityNonSystemMin = kCCPrioritySystem + 1,
};

/**
 * One scheduled selector of one target.
 *
 * Timing: the first frame after scheduling only starts the clock. From then
 * on the scaled frame deltas accumulate; once the accumulated time reaches
 * the delay (first call of a delayed timer) or the interval, the selector is
 * called once with the accumulated time and the clock restarts at zero (after
 * a delay, the time past the delay is kept). A timer is therefore called at
 * most once per frame, even when the frame was long enough for two intervals.
 * An interval of 0 calls the selector every frame.
 */
class CC_DLL CCTimer : public CCObject
{
public:
    CCTimer();

    float getInterval() const { return m_fInterval; }
    void setInterval(float fInterval) { m_fInterval = fInterval; }
    SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
    CCObject* getTarget() const { return m_pTarget; }

    bool initWithTarget(CCScheduler* pScheduler, CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds,
                        unsigned int nRepeat, float fDelay);
    void update(float dt);

protected:
    CCScheduler* m_pScheduler;   // not retained: the scheduler owns the timer
    CCObject* m_pTarget;         // retained by the scheduler's entry
    float m_fElapsed;
    bool m_bRunForever;
    bool m_bUseDelay;
    unsigned int m_uTimesExecuted;
    unsigned int m_uRepeat;   // 0 = once, 1 = twice, ...
    float m_fDelay;
    float m_fInterval;
    SEL_SCHEDULE m_pfnSelector;
};

/**
 * Calls the update selectors and the timers of its targets once per frame.
 *
 * Each frame, the delta is first multiplied by the time scale. Then the
 * update selectors run (priority ascending; equal priorities in order of
 * scheduling), then the timers: targets in the order in which their first
 * timer was scheduled, and each target's timers in the order of scheduling.
 * Two timers due in the same frame are therefore called in scheduling order.
 *
 * Changes from inside a callback:
 * - unscheduling a selector (its own or another) takes effect at once: it
 *   is not called again, not even later in the same frame;
 * - scheduling a selector that is already scheduled on the target only
 *   changes its interval (its clock, repeat count and delay are kept);
 * - a selector scheduled during a frame gets its first tick (which only
 *   starts its clock) at the latest in the next frame.
 *
 * Targets are retained while they have something scheduled. A target that is
 * paused keeps its timers' clocks stopped.
 */
class CC_DLL CCScheduler : public CCObject
{
public:
    CCScheduler();
    ~CCScheduler();

    float getTimeScale() { return m_fTimeScale; }
    /** Every frame delta is multiplied by the scale (1 = normal speed). */
    void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }

    void update(float dt);

    /**
     * Schedules a selector on the target; repeat = kCCRepeatForever runs for
     * ever, otherwise the selector runs repeat + 1 times. The paused flag
     * applies when the target has nothing scheduled yet.
     */
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                          float delay, bool bPaused);
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused);
    /** Calls pTarget->update(dt) every frame; lower priorities first. */
    void scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused);

    void unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    void unscheduleUpdateForTarget(const CCObject* pTarget);
    void unscheduleAllForTarget(CCObject* pTarget);
    void unscheduleAll(void);
    void unscheduleAllWithMinPriority(int nMinPriority);

    bool isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget);

    /**
     * Drops everything scheduled for a target that is being destroyed without
     * releasing it (a node deleted directly while it still had timers).
     */
    void forgetTarget(CCObject* pTarget);

    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    bool isTargetPaused(CCObject* pTarget);
    /** Pauses every target and returns them (autoreleased set). */
    CCSet* pauseAllTargets();
    CCSet* pauseAllTargetsWithMinPriority(int nMinPriority);
    void resumeTargets(CCSet* targetsToResume);

private:
    friend class CCTimer;
    /** Removes exactly this timer (used when a limited timer has run out). */
    void unscheduleTimer(CCTimer* pTimer);

    struct TimerEntry
    {
        CCObject* target;
        std::vector<CCTimer*> timers;
        int timerIndex;
        CCTimer* currentTimer;
        bool currentTimerSalvaged;
        bool paused;
        bool removed;
    };
    struct UpdateEntry
    {
        CCObject* target;
        int priority;
        bool paused;
        bool markedForDeletion;
        bool forgotten;   // the target is gone: do not release it
    };

    void removeTimerEntry(TimerEntry* entry);
    /** Releases every timer of the entry; one running now stays alive until its call returns. */
    void releaseTimers(TimerEntry* entry);
    void removeUpdateEntry(UpdateEntry* entry);
    void compact();
    TimerEntry* findTimerEntry(CCObject* pTarget);
    UpdateEntry* findUpdateEntry(const CCObject* pTarget);

    float m_fTimeScale;
    std::vector<TimerEntry*> m_timerEntries;          // in order of first scheduling
    std::unordered_map<CCObject*, TimerEntry*> m_timerMap;
    std::vector<UpdateEntry*> m_updateEntries;        // sorted by priority, stable
    std::unordered_map<const CCObject*, UpdateEntry*> m_updateMap;
    std::vector<UpdateEntry*> m_pendingUpdates;       // added during an update
    TimerEntry* m_pCurrentTarget;
    bool m_bUpdateHashLocked;
    bool m_bTimerEntriesDirty;
    bool m_bUpdateEntriesDirty;
};

NS_CC_END

#endif // __CC_SCHEDULER_H__
