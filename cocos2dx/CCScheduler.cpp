/*
 * Runs per-frame callbacks for targets. Each update call scales the delta and calls update() on
 * every update entry in priority order. It then ticks each target's CCTimer list, and each timer
 * decides from its accumulated time whether to call its selector. Each kind of entry is kept
 * twice: a map from target to entry for lookups, and a vector for ordered iteration. While update
 * runs, m_bUpdateHashLocked is set, so removals only flag entries (removed, markedForDeletion) and
 * new update entries wait in m_pendingUpdates until compact() applies them after the frame. Each
 * entry retains its target once and releases it on removal, except update entries marked
 * forgotten.
 */
#include "CCScheduler.h"
#include "CCSet.h"

#include <algorithm>

NS_CC_BEGIN

// CCTimer

CCTimer::CCTimer()
    : m_pScheduler(NULL)
    , m_pTarget(NULL)
    , m_fElapsed(-1)
    , m_bRunForever(false)
    , m_bUseDelay(false)
    , m_uTimesExecuted(0)
    , m_uRepeat(0)
    , m_fDelay(0.0f)
    , m_fInterval(0.0f)
    , m_pfnSelector(NULL)
{
}

// Resets every counter, so a reused timer starts over. An m_fElapsed of -1 makes the next update
// only start the clock, and a positive delay sets m_bUseDelay so the first call waits for the
// delay instead of the interval.
bool CCTimer::initWithTarget(CCScheduler* pScheduler, CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds,
                             unsigned int nRepeat, float fDelay)
{
    m_pScheduler = pScheduler;
    m_pTarget = pTarget;
    m_pfnSelector = pfnSelector;
    m_fElapsed = -1;
    m_fInterval = fSeconds;
    m_fDelay = fDelay;
    m_bUseDelay = fDelay > 0.0f;
    m_uRepeat = nRepeat;
    // kCCRepeatForever skips the run-out check at the end of update; any other value lets the
    // selector run nRepeat + 1 times.
    m_bRunForever = nRepeat == kCCRepeatForever;
    m_uTimesExecuted = 0;
    return true;
}

void CCTimer::update(float dt)
{
    // Exact comparison with the -1 sentinel set by initWithTarget. The dt of this first frame is
    // dropped, so the frame in which a timer was scheduled never counts toward it.
    if (m_fElapsed == -1)
    {
        // The first tick only starts the clock.
        m_fElapsed = 0;
        m_uTimesExecuted = 0;
        return;
    }

    m_fElapsed += dt;
    // Unlimited timers with no pending delay take this short path and return before the repeat
    // check, so they are never unscheduled from here.
    if (m_bRunForever && !m_bUseDelay)
    {
        if (m_fElapsed >= m_fInterval)
        {
            // The callback receives the whole accumulated time, which may exceed the interval, and
            // any excess is discarded by the reset to 0. With an interval of 0.5 and frames of
            // 0.3, the calls come at 0.6 and 1.2, each with dt 0.6.
            float elapsed = m_fElapsed;
            m_fElapsed = 0;
            (m_pTarget->*m_pfnSelector)(elapsed);
        }
        return;
    }

    if (m_bUseDelay)
    {
        if (m_fElapsed >= m_fDelay)
        {
            float elapsed = m_fElapsed;
            // Only the time past the delay is carried into the interval clock, while the callback
            // still gets the full time. With a delay of 1.0 and frames of 0.4, the call comes at
            // 1.2 with dt 1.2, and 0.2 is kept.
            m_fElapsed = m_fElapsed - m_fDelay;
            m_uTimesExecuted += 1;
            // Cleared before the call, so later frames use the interval branch, or the short path
            // above for an unlimited timer.
            m_bUseDelay = false;
            (m_pTarget->*m_pfnSelector)(elapsed);
        }
    }
    else if (m_fElapsed >= m_fInterval)
    {
        float elapsed = m_fElapsed;
        m_fElapsed = 0;
        m_uTimesExecuted += 1;
        (m_pTarget->*m_pfnSelector)(elapsed);
    }

    // A limited timer leaves after its last call: with nRepeat 2, the third call raises
    // m_uTimesExecuted to 3, which is above 2. unscheduleTimer does nothing if the callback
    // already unscheduled this timer.
    if (!m_bRunForever && m_uTimesExecuted > m_uRepeat && m_pScheduler)
    {
        m_pScheduler->unscheduleTimer(this);
    }
}

// CCScheduler

CCScheduler::CCScheduler()
    : m_fTimeScale(1.0f)
    , m_pCurrentTarget(NULL)
    , m_bUpdateHashLocked(false)
    , m_bTimerEntriesDirty(false)
    , m_bUpdateEntriesDirty(false)
{
}

CCScheduler::~CCScheduler()
{
    // With the lock cleared, the removals below act at once instead of only flagging entries.
    m_bUpdateHashLocked = false;
    unscheduleAllWithMinPriority(kCCPrioritySystem);
    // Deletes any timer entries still flagged removed from earlier locked removals.
    compact();
}

// Returns NULL when the target has no entry. Removed timer entries are erased from the map at
// once, so they are never returned.
CCScheduler::TimerEntry* CCScheduler::findTimerEntry(CCObject* pTarget)
{
    std::unordered_map<CCObject*, TimerEntry*>::iterator it = m_timerMap.find(pTarget);
    return it == m_timerMap.end() ? NULL : it->second;
}

// Returns NULL when absent; entries marked for deletion are still returned until compact removes
// them.
CCScheduler::UpdateEntry* CCScheduler::findUpdateEntry(const CCObject* pTarget)
{
    std::unordered_map<const CCObject*, UpdateEntry*>::iterator it = m_updateMap.find(pTarget);
    return it == m_updateMap.end() ? NULL : it->second;
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused)
{
    scheduleSelector(pfnSelector, pTarget, fInterval, kCCRepeatForever, 0.0f, bPaused);
}

// A target has at most one timer per selector. Scheduling the same selector again only changes
// that timer's interval and ignores repeat, delay and bPaused.
void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                                   unsigned int repeat, float delay, bool bPaused)
{
    CCAssert(pfnSelector, "Argument selector must be non-NULL");
    CCAssert(pTarget, "Argument target must be non-NULL");
    if (!pfnSelector || !pTarget)
    {
        return;
    }

    TimerEntry* entry = findTimerEntry(pTarget);
    if (!entry)
    {
        // A new entry retains the target once for all of its timers, and the paused flag is taken
        // only here. Appending during update's loop is allowed because that loop indexes the
        // vector and rereads its size. The new entry is then ticked in the same frame, where its
        // timer only starts its clock.
        entry = new TimerEntry();
        entry->target = pTarget;
        entry->timerIndex = 0;
        entry->currentTimer = NULL;
        entry->currentTimerSalvaged = false;
        entry->paused = bPaused;
        entry->removed = false;
        pTarget->retain();
        m_timerEntries.push_back(entry);
        m_timerMap[pTarget] = entry;
    }
    else
    {
        for (size_t i = 0; i < entry->timers.size(); ++i)
        {
            CCTimer* timer = entry->timers[i];
            if (timer->getSelector() == pfnSelector)
            {
                timer->setInterval(fInterval);
                return;
            }
        }
    }

    // The reference from new belongs to the entry's list and is dropped by releaseTimers or
    // unscheduleSelector.
    CCTimer* pTimer = new CCTimer();
    pTimer->initWithTarget(this, pTarget, pfnSelector, fInterval, repeat, delay);
    entry->timers.push_back(pTimer);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused)
{
    if (!pTarget)
    {
        return;
    }
    UpdateEntry* entry = findUpdateEntry(pTarget);
    if (entry)
    {
        // Already scheduled: a pending removal is cancelled, the priority kept.
        entry->markedForDeletion = false;
        return;
    }
    entry = new UpdateEntry();
    entry->target = pTarget;
    entry->priority = nPriority;
    entry->paused = bPaused;
    entry->markedForDeletion = false;
    entry->forgotten = false;
    pTarget->retain();
    m_updateMap[pTarget] = entry;
    // While update iterates, the sorted list must not change, so the entry waits in
    // m_pendingUpdates and compact sorts it in after the frame. It is already in the map, so it
    // can be found, paused or unscheduled before then.
    if (m_bUpdateHashLocked)
    {
        m_pendingUpdates.push_back(entry);
        m_bUpdateEntriesDirty = true;
        return;
    }
    // upper_bound places the entry after every entry of equal priority, which keeps scheduling
    // order among them: inserting priority 0 into [-1, 0, 0, 5] puts it at index 3.
    std::vector<UpdateEntry*>::iterator pos = std::upper_bound(
        m_updateEntries.begin(), m_updateEntries.end(), nPriority,
        [](int priority, const UpdateEntry* e) { return priority < e->priority; });
    m_updateEntries.insert(pos, entry);
}

void CCScheduler::releaseTimers(TimerEntry* entry)
{
    if (entry->currentTimer && !entry->currentTimerSalvaged)
    {
        entry->currentTimer->retain();
        entry->currentTimerSalvaged = true;
    }
    // The list is swapped out first so the entry is empty before any release runs. A timerIndex of
    // -1 makes update's ++ land on 0, which ends its loop over the now empty list.
    std::vector<CCTimer*> timers;
    timers.swap(entry->timers);
    entry->timerIndex = -1;
    for (size_t i = 0; i < timers.size(); ++i)
    {
        timers[i]->release();
    }
}

// Idempotent through the removed flag. Callers empty the timer list first, since this releases
// only the target.
void CCScheduler::removeTimerEntry(TimerEntry* entry)
{
    if (entry->removed)
    {
        return;
    }
    entry->removed = true;
    // The map entry goes at once, so later lookups treat the target as unscheduled even while the
    // entry still sits in m_timerEntries until compact.
    m_timerMap.erase(entry->target);
    CCObject* target = entry->target;
    // During update the entry stays in the vector and is skipped by the removed check, because
    // erasing it would shift the indices that loop is using.
    if (m_bUpdateHashLocked)
    {
        m_bTimerEntriesDirty = true;
    }
    else
    {
        m_timerEntries.erase(std::find(m_timerEntries.begin(), m_timerEntries.end(), entry));
        delete entry;
    }
    // The target is released last, after the entry is unlinked. If this release destroys it and
    // that reaches the scheduler again, the entry is no longer found.
    target->release();
}

// Checks that this very timer is still in its target's list, so a timer that its own callback
// already removed is ignored. Since a target has one timer per selector, unscheduling by selector
// then removes exactly this one.
void CCScheduler::unscheduleTimer(CCTimer* pTimer)
{
    if (!pTimer)
    {
        return;
    }
    TimerEntry* entry = findTimerEntry(pTimer->getTarget());
    if (!entry)
    {
        return;
    }
    for (size_t i = 0; i < entry->timers.size(); ++i)
    {
        if (entry->timers[i] == pTimer)
        {
            unscheduleSelector(pTimer->getSelector(), pTimer->getTarget());
            return;
        }
    }
}

// Removes the timer with this selector. If it was the last one, the whole entry goes and the
// target is released.
void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    if (!pfnSelector || !pTarget)
    {
        return;
    }
    TimerEntry* entry = findTimerEntry(pTarget);
    if (!entry)
    {
        return;
    }
    for (size_t i = 0; i < entry->timers.size(); ++i)
    {
        CCTimer* pTimer = entry->timers[i];
        if (pTimer->getSelector() != pfnSelector)
        {
            continue;
        }
        if (pTimer == entry->currentTimer && !entry->currentTimerSalvaged)
        {
            // The timer is running its callback: keep it alive until it returns.
            pTimer->retain();
            entry->currentTimerSalvaged = true;
        }
        entry->timers.erase(entry->timers.begin() + static_cast<long>(i));
        pTimer->release();
        // Keeps update's loop on the right timer. With timers [A, B, C] and B running at index 1,
        // removing A or B lowers the index to 0, so the loop's ++ goes to C. Removing C leaves the
        // index at 1, and the loop ends.
        if (entry->timerIndex >= static_cast<int>(i))
        {
            entry->timerIndex--;
        }
        if (entry->timers.empty())
        {
            removeTimerEntry(entry);
        }
        return;
    }
}

// Works on any entry, whether it is in the sorted list or still pending; the map is erased only if
// it still points to this entry. The target and the forgotten flag are read before delete, and a
// forgotten target is not released.
void CCScheduler::removeUpdateEntry(UpdateEntry* entry)
{
    std::unordered_map<const CCObject*, UpdateEntry*>::iterator it = m_updateMap.find(entry->target);
    if (it != m_updateMap.end() && it->second == entry)
    {
        m_updateMap.erase(it);
    }
    std::vector<UpdateEntry*>::iterator pos = std::find(m_updateEntries.begin(), m_updateEntries.end(), entry);
    if (pos != m_updateEntries.end())
    {
        m_updateEntries.erase(pos);
    }
    pos = std::find(m_pendingUpdates.begin(), m_pendingUpdates.end(), entry);
    if (pos != m_pendingUpdates.end())
    {
        m_pendingUpdates.erase(pos);
    }
    CCObject* target = entry->target;
    bool forgotten = entry->forgotten;
    delete entry;
    if (!forgotten)
    {
        target->release();
    }
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* pTarget)
{
    if (!pTarget)
    {
        return;
    }
    UpdateEntry* entry = findUpdateEntry(pTarget);
    if (!entry)
    {
        return;
    }
    // While update iterates, the entry is only marked: the loop skips it, and compact removes it
    // after the frame.
    if (m_bUpdateHashLocked)
    {
        entry->markedForDeletion = true;
        m_bUpdateEntriesDirty = true;
    }
    else
    {
        removeUpdateEntry(entry);
    }
}

// Removes all timers and then the update entry. Each removal releases the target, so this may drop
// the last reference to it.
void CCScheduler::unscheduleAllForTarget(CCObject* pTarget)
{
    if (!pTarget)
    {
        return;
    }
    TimerEntry* entry = findTimerEntry(pTarget);
    if (entry)
    {
        releaseTimers(entry);
        removeTimerEntry(entry);
    }
    unscheduleUpdateForTarget(pTarget);
}

void CCScheduler::unscheduleAll(void)
{
    unscheduleAllWithMinPriority(kCCPrioritySystem);
}

// Every timer entry is removed whatever nMinPriority is; the filter applies only to update
// entries. With kCCPrioritySystem, which is INT_MIN, every update entry qualifies.
void CCScheduler::unscheduleAllWithMinPriority(int nMinPriority)
{
    // Targets are collected and retained first, because removing an entry releases its target, and
    // a destructor that reaches the scheduler could change m_timerEntries during the loop. The
    // extra retain keeps each target valid until the last loop.
    std::vector<CCObject*> targets;
    for (size_t i = 0; i < m_timerEntries.size(); ++i)
    {
        if (!m_timerEntries[i]->removed)
        {
            targets.push_back(m_timerEntries[i]->target);
            targets.back()->retain();
        }
    }
    for (size_t i = 0; i < targets.size(); ++i)
    {
        // Looked up again, since an earlier removal may already have taken this target's entry.
        TimerEntry* entry = findTimerEntry(targets[i]);
        if (entry)
        {
            releaseTimers(entry);
            removeTimerEntry(entry);
        }
    }
    for (size_t i = 0; i < targets.size(); ++i)
    {
        targets[i]->release();
    }

    // Update targets come from both the sorted and the pending list. Each then goes through
    // unscheduleUpdateForTarget, which only marks it while locked.
    std::vector<const CCObject*> updateTargets;
    for (size_t i = 0; i < m_updateEntries.size(); ++i)
    {
        if (m_updateEntries[i]->priority >= nMinPriority)
        {
            updateTargets.push_back(m_updateEntries[i]->target);
        }
    }
    for (size_t i = 0; i < m_pendingUpdates.size(); ++i)
    {
        if (m_pendingUpdates[i]->priority >= nMinPriority)
        {
            updateTargets.push_back(m_pendingUpdates[i]->target);
        }
    }
    for (size_t i = 0; i < updateTargets.size(); ++i)
    {
        unscheduleUpdateForTarget(updateTargets[i]);
    }
}

// Unlike unscheduleAllForTarget, this leaves the target's reference count as it was.
void CCScheduler::forgetTarget(CCObject* pTarget)
{
    TimerEntry* entry = findTimerEntry(pTarget);
    if (entry)
    {
        releaseTimers(entry);
        pTarget->retain();   // taken back by the entry's removal
        removeTimerEntry(entry);
    }
    UpdateEntry* update = findUpdateEntry(pTarget);
    if (update)
    {
        // Set before removal, so removeUpdateEntry skips the release whether it runs now or in
        // compact.
        update->forgotten = true;
        if (m_bUpdateHashLocked)
        {
            // Marking also keeps update's loop from calling update on the target for the rest of
            // the frame.
            update->markedForDeletion = true;
            m_bUpdateEntriesDirty = true;
        }
        else
        {
            removeUpdateEntry(update);
        }
    }
}

// Looks only at timers; an update entry does not count.
bool CCScheduler::isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    TimerEntry* entry = findTimerEntry(pTarget);
    if (!entry)
    {
        return false;
    }
    for (size_t i = 0; i < entry->timers.size(); ++i)
    {
        if (entry->timers[i]->getSelector() == pfnSelector)
        {
            return true;
        }
    }
    return false;
}

void CCScheduler::pauseTarget(CCObject* pTarget)
{
    if (TimerEntry* entry = findTimerEntry(pTarget))
    {
        entry->paused = true;
    }
    if (UpdateEntry* entry = findUpdateEntry(pTarget))
    {
        entry->paused = true;
    }
}

void CCScheduler::resumeTarget(CCObject* pTarget)
{
    if (TimerEntry* entry = findTimerEntry(pTarget))
    {
        entry->paused = false;
    }
    if (UpdateEntry* entry = findUpdateEntry(pTarget))
    {
        entry->paused = false;
    }
}

// A timer entry's flag wins over the update entry's; a target with neither reports false.
bool CCScheduler::isTargetPaused(CCObject* pTarget)
{
    if (TimerEntry* entry = findTimerEntry(pTarget))
    {
        return entry->paused;
    }
    if (UpdateEntry* entry = findUpdateEntry(pTarget))
    {
        return entry->paused;
    }
    return false;
}

CCSet* CCScheduler::pauseAllTargets()
{
    return pauseAllTargetsWithMinPriority(kCCPrioritySystem);
}

// Timer entries are paused whatever nMinPriority is; update entries only at or above it and not
// marked for deletion. Entries still in m_pendingUpdates are not paused. The returned set is what
// resumeTargets expects.
CCSet* CCScheduler::pauseAllTargetsWithMinPriority(int nMinPriority)
{
    CCSet* idsWithSelectors = CCSet::create();
    for (size_t i = 0; i < m_timerEntries.size(); ++i)
    {
        TimerEntry* entry = m_timerEntries[i];
        if (!entry->removed)
        {
            entry->paused = true;
            idsWithSelectors->addObject(entry->target);
        }
    }
    for (size_t i = 0; i < m_updateEntries.size(); ++i)
    {
        UpdateEntry* entry = m_updateEntries[i];
        if (entry->priority >= nMinPriority && !entry->markedForDeletion)
        {
            entry->paused = true;
            idsWithSelectors->addObject(entry->target);
        }
    }
    return idsWithSelectors;
}

// resumeTarget clears both the timer and the update flag of each target, so a target that was
// already paused on its own is resumed too.
void CCScheduler::resumeTargets(CCSet* pTargetsToResume)
{
    if (!pTargetsToResume)
    {
        return;
    }
    for (CCSetIterator it = pTargetsToResume->begin(); it != pTargetsToResume->end(); ++it)
    {
        resumeTarget(*it);
    }
}

// Runs only while unlocked, at the end of update and in the destructor, to apply what was deferred
// during the frame.
void CCScheduler::compact()
{
    if (m_bTimerEntriesDirty)
    {
        // Rebuilding into a new vector keeps the remaining entries in the order their targets were
        // first scheduled.
        std::vector<TimerEntry*> kept;
        kept.reserve(m_timerEntries.size());
        for (size_t i = 0; i < m_timerEntries.size(); ++i)
        {
            if (m_timerEntries[i]->removed)
            {
                delete m_timerEntries[i];
            }
            else
            {
                kept.push_back(m_timerEntries[i]);
            }
        }
        m_timerEntries.swap(kept);
        m_bTimerEntriesDirty = false;
    }
    if (m_bUpdateEntriesDirty)
    {
        m_bUpdateEntriesDirty = false;
        // Marked entries are collected before any removal, because removeUpdateEntry erases from
        // these same vectors. It also releases targets whose destruction could reach the scheduler
        // again.
        std::vector<UpdateEntry*> doomed;
        for (size_t i = 0; i < m_updateEntries.size(); ++i)
        {
            if (m_updateEntries[i]->markedForDeletion)
            {
                doomed.push_back(m_updateEntries[i]);
            }
        }
        for (size_t i = 0; i < m_pendingUpdates.size(); ++i)
        {
            if (m_pendingUpdates[i]->markedForDeletion)
            {
                doomed.push_back(m_pendingUpdates[i]);
            }
        }
        for (size_t i = 0; i < doomed.size(); ++i)
        {
            removeUpdateEntry(doomed[i]);
        }
        // Surviving pending entries are merged in scheduling order, each after equal priorities,
        // so the list stays ordered as if they had been added while unlocked.
        std::vector<UpdateEntry*> pending;
        pending.swap(m_pendingUpdates);
        for (size_t i = 0; i < pending.size(); ++i)
        {
            UpdateEntry* entry = pending[i];
            std::vector<UpdateEntry*>::iterator pos = std::upper_bound(
                m_updateEntries.begin(), m_updateEntries.end(), entry->priority,
                [](int priority, const UpdateEntry* e) { return priority < e->priority; });
            m_updateEntries.insert(pos, entry);
        }
    }
}

void CCScheduler::update(float dt)
{
    if (m_bUpdateHashLocked)
    {
        // A nested update from a callback would corrupt the iteration.
        return;
    }
    // From here to the unlock, removals only flag entries and new update entries go to
    // m_pendingUpdates.
    m_bUpdateHashLocked = true;

    // Update selectors and timers both get the scaled delta: with a scale of 0.5, a 0.032 frame
    // counts as 0.016.
    if (m_fTimeScale != 1.0f)
    {
        dt *= m_fTimeScale;
    }

    // The sorted list cannot change during this loop, since additions are pending and removals
    // only mark.
    for (size_t i = 0; i < m_updateEntries.size(); ++i)
    {
        UpdateEntry* entry = m_updateEntries[i];
        if (!entry->paused && !entry->markedForDeletion)
        {
            entry->target->update(dt);
        }
    }

    for (size_t i = 0; i < m_timerEntries.size(); ++i)
    {
        TimerEntry* entry = m_timerEntries[i];
        if (entry->removed || entry->paused)
        {
            continue;
        }
        m_pCurrentTarget = entry;
        CCObject* target = entry->target;
        // Held across the target's timers, because a callback that unschedules everything releases
        // the entry's reference and could otherwise destroy the target mid-loop.
        target->retain();
        // The index lives in the entry so unscheduleSelector and releaseTimers can adjust it when
        // a callback changes the list.
        for (entry->timerIndex = 0; entry->timerIndex < static_cast<int>(entry->timers.size()); ++entry->timerIndex)
        {
            entry->currentTimer = entry->timers[static_cast<size_t>(entry->timerIndex)];
            entry->currentTimerSalvaged = false;
            entry->currentTimer->update(dt);
            // Set if the callback removed this timer; this release drops the extra retain and may
            // destroy the timer.
            if (entry->currentTimerSalvaged)
            {
                entry->currentTimer->release();
            }
            entry->currentTimer = NULL;
            // Pausing or unscheduling the target from a callback skips its remaining timers this
            // frame.
            if (entry->removed || entry->paused)
            {
                break;
            }
        }
        m_pCurrentTarget = NULL;
        target->release();
    }

    m_bUpdateHashLocked = false;
    // Deferred removals and insertions are applied after unlocking, so the removals made here act
    // at once.
    compact();
}

NS_CC_END
