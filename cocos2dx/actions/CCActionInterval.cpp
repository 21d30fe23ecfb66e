/*
 * Implements the timed actions. CCActionInterval::step adds each frame's delta to the elapsed
 * time, turns it into a progress value clamped to 0..1 and passes that to update. Subclasses
 * record the target's starting state in startWithTarget and interpolate in update, and most of
 * them set an exact end value when the progress reaches 1. The composite actions (sequence,
 * repeat, repeat-forever, spawn) retain their inner actions, pass startWithTarget and stop on to
 * them, and map their own progress onto the inner actions' update calls. Variadic and array
 * constructors fold lists into nested two-action sequences or spawns, and reverse() gives a new
 * autoreleased action, or NULL when there is none.
 */
#include "CCActionInterval.h"
#include "CCActionInstant.h"
#include "CCNode.h"
#include "CCPointExtension.h"
#include "ccMacros.h"

#include <cfloat>
#include <cmath>

NS_CC_BEGIN

// A zero-duration filler that pads a one-action sequence.
class ExtraAction : public CCFiniteTimeAction
{
public:
    static ExtraAction* create()
    {
        ExtraAction* pRet = new ExtraAction();
        pRet->autorelease();
        return pRet;
    }
    // Returns a new object that is not autoreleased, as copy semantics require; the zone is not
    // used.
    virtual CCObject* copyWithZone(CCZone*) { return new ExtraAction(); }
    virtual ExtraAction* reverse(void) { return ExtraAction::create(); }
    // Both update and step do nothing, and the duration stays at the 0 set by CCFiniteTimeAction's
    // constructor, so pairing it with an action adds neither time nor effect.
    virtual void update(float) {}
    virtual void step(float) {}
};

// The actions of a NULL-terminated argument list, the first one given apart;
// NULL when the first one is NULL.
static CCArray* actionsOfList(CCFiniteTimeAction* pAction1, va_list args)
{
    // Returning NULL here makes create() return NULL through pairUpActions.
    if (!pAction1)
    {
        return NULL;
    }
    CCArray* actions = CCArray::create();
    actions->addObject(pAction1);
    // The list must end with NULL, and reading stops at the first NULL. For example, (a, b, NULL)
    // gives the array [a, b].
    while (CCFiniteTimeAction* pNext = va_arg(args, CCFiniteTimeAction*))
    {
        actions->addObject(pNext);
    }
    return actions;
}

// Folds the actions of an array into nested pairs, left to right
// (a single action is paired with a zero-duration filler).
template <class TPair>
static TPair* pairUpActions(CCArray* arrayOfActions)
{
    // A NULL or empty array gives no action.
    if (!arrayOfActions || arrayOfActions->count() == 0)
    {
        return NULL;
    }
    CCFiniteTimeAction* prev = static_cast<CCFiniteTimeAction*>(arrayOfActions->objectAtIndex(0));
    if (arrayOfActions->count() == 1)
    {
        // A lone action is paired with the filler so that the result is still a two-action pair,
        // with the same duration as the action.
        return TPair::createWithTwoActions(prev, ExtraAction::create());
    }
    // Folds left: [a, b, c] becomes Pair(Pair(a, b), c), so a sequence of this shape runs a, b and
    // then c.
    for (unsigned int i = 1; i < arrayOfActions->count(); ++i)
    {
        prev = TPair::createWithTwoActions(prev, static_cast<CCFiniteTimeAction*>(arrayOfActions->objectAtIndex(i)));
        // A failed pair, such as one with a NULL element, ends the whole chain with NULL.
        if (!prev)
        {
            return NULL;
        }
    }
    // The loop ran at least once because count is 2 or more, so prev was last assigned a TPair.
    return static_cast<TPair*>(prev);
}

// Works like the instant copy macro, but CCActionInterval::copyWithZone also calls
// initWithDuration, so the copy starts with zero elapsed time and a pending first tick.
#define CC_INTERVAL_COPY(__TYPE__) \
    __TYPE__* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<__TYPE__*>(pZone->m_pCopyObject) : new __TYPE__(); \
    { \
        CCZone zone(pRet); \
        CCActionInterval::copyWithZone(&zone); \
    }

static GLubyte clampToByte(float v)
{
    // Written as !(v > 0) so that NaN, as well as zero and negative values, gives 0.
    if (!(v > 0.0f))
    {
        return 0;
    }
    if (v >= 255.0f)
    {
        return 255;
    }
    // Truncates rather than rounds: 127.9 becomes 127.
    return static_cast<GLubyte>(v);
}

// CCActionInterval

CCActionInterval* CCActionInterval::create(float d)
{
    CCActionInterval* pRet = new CCActionInterval();
    pRet->initWithDuration(d);
    pRet->autorelease();
    return pRet;
}

bool CCActionInterval::initWithDuration(float d)
{
    m_fDuration = d;
    // A zero duration would divide by zero in step().
    if (m_fDuration <= FLT_EPSILON || !std::isfinite(m_fDuration))
    {
        // Examples: d = 0 or d = -1 gives FLT_EPSILON, while an infinite or NaN duration gives
        // FLT_MAX.
        m_fDuration = std::isfinite(d) ? FLT_EPSILON : FLT_MAX;
    }
    m_elapsed = 0;
    // The first tick after initialisation counts as time 0, as step shows.
    m_bFirstTick = true;
    return true;
}

CCObject* CCActionInterval::copyWithZone(CCZone* pZone)
{
    CCActionInterval* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCActionInterval*>(pZone->m_pCopyObject)
                                                            : new CCActionInterval();
    pRet->m_nTag = m_nTag;
    pRet->initWithDuration(m_fDuration);
    return pRet;
}

bool CCActionInterval::isDone(void)
{
    // Done when the accumulated time reaches the duration, checked against elapsed time and not
    // against the progress passed to update.
    return m_elapsed >= m_fDuration;
}

void CCActionInterval::step(float dt)
{
    // The first step after a start discards its delta, so the first update always receives
    // progress 0 and shows the start state.
    if (m_bFirstTick)
    {
        m_bFirstTick = false;
        m_elapsed = 0;
    }
    else
    {
        m_elapsed += dt;
    }
    // For example, with a duration of 2, an elapsed time of 0.5 gives update(0.25), and 2.5 is
    // clamped to update(1).
    float t = m_elapsed / MAX(m_fDuration, FLT_EPSILON);
    update(MAX(0.0f, MIN(1.0f, t)));
}

void CCActionInterval::startWithTarget(CCNode* pTarget)
{
    CCFiniteTimeAction::startWithTarget(pTarget);
    // Resetting elapsed and the first-tick flag lets a used action be started again from the
    // beginning.
    m_elapsed = 0.0f;
    m_bFirstTick = true;
}

CCActionInterval* CCActionInterval::reverse(void)
{
    // Actions without a reverse of their own log this message and return NULL, so callers must
    // check for NULL.
    CCLog("cocos2d: CCActionInterval#reverse: not implemented by this action");
    return NULL;
}

// CCSequence

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    CCSequence* pSequence = new CCSequence();
    if (!pSequence->initWithTwoActions(pActionOne, pActionTwo))
    {
        // The object is not autoreleased yet, so delete frees it directly.
        delete pSequence;
        return NULL;
    }
    pSequence->autorelease();
    return pSequence;
}

CCSequence* CCSequence::create(CCFiniteTimeAction* pAction1, ...)
{
    va_list params;
    va_start(params, pAction1);
    // The argument list must be NULL-terminated; see actionsOfList.
    CCSequence* pRet = CCSequence::createWithVariableList(pAction1, params);
    va_end(params);
    return pRet;
}

CCSequence* CCSequence::createWithVariableList(CCFiniteTimeAction* pAction1, va_list args)
{
    return create(actionsOfList(pAction1, args));
}

CCSequence* CCSequence::create(CCArray* arrayOfActions)
{
    return pairUpActions<CCSequence>(arrayOfActions);
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    CCAssert(pActionOne != NULL && pActionTwo != NULL, "CCSequence: an action is NULL");
    // Also returns false on NULL input in case the assertion does not stop execution.
    if (!pActionOne || !pActionTwo)
    {
        return false;
    }
    // The sequence lasts as long as both halves together; for example, 1 + 3 gives 4.
    float d = pActionOne->getDuration() + pActionTwo->getDuration();
    CCActionInterval::initWithDuration(d);
    // The new actions are retained before the old ones are released, so calling this again with
    // the same actions does not free them along the way.
    pActionOne->retain();
    pActionTwo->retain();
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
    m_pActions[0] = pActionOne;
    m_pActions[1] = pActionTwo;
    return true;
}

CCSequence::~CCSequence(void)
{
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
}

CCObject* CCSequence::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCSequence)
    CCFiniteTimeAction* one = static_cast<CCFiniteTimeAction*>(m_pActions[0]->copy());
    CCFiniteTimeAction* two = static_cast<CCFiniteTimeAction*>(m_pActions[1]->copy());
    // copy() returned objects that are not autoreleased, and initWithTwoActions takes its own
    // retain, so the releases below leave each copy owned only by the new sequence.
    pRet->initWithTwoActions(one, two);
    one->release();
    two->release();
    return pRet;
}

void CCSequence::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // m_split is the share of the progress taken by the first action. For example, durations 1 and
    // 3 give a split of 0.25.
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    // -1 marks that neither inner action has started since this start.
    m_last = -1;
}

void CCSequence::stop(void)
{
    // The running inner action is stopped only when it has not finished yet.
    if (m_last != -1 && m_pActions[m_last]->getTarget())
    {
        m_pActions[m_last]->stop();
    }
    CCActionInterval::stop();
}

void CCSequence::update(float t)
{
    int found = 0;
    float new_t = 0.0f;

    // Maps the outer progress into the active half. With a split of 0.25, t = 0.1 gives action 0
    // at 0.4, and t = 0.625 gives action 1 at (0.625 - 0.25) / 0.75 = 0.5.
    if (t < m_split)
    {
        found = 0;
        // Guards against dividing by zero when the first action has no duration.
        new_t = (m_split != 0) ? t / m_split : 1;
    }
    else
    {
        found = 1;
        // When the second action has no duration the split is 1, and its progress is fixed at 1.
        new_t = (m_split == 1) ? 1 : (t - m_split) / (1 - m_split);
    }

    if (found == 1)
    {
        if (m_last == -1)
        {
            // The first action was skipped over: run it to its end.
            m_pActions[0]->startWithTarget(m_pTarget);
            // The first action gets its end state applied before the second starts, so an action
            // such as a relative move in the second half begins from where the first half left the
            // node.
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
        else if (m_last == 0)
        {
            // Switching to the second action: finish the first.
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    }
    else if (found == 0 && m_last == 1)
    {
        // Going backwards (reverse time).
        m_pActions[1]->update(0);
        // The second action is taken back to its start state and stopped before the first half
        // runs again.
        m_pActions[1]->stop();
    }

    // The last action found is done already.
    if (found == m_last && m_pActions[found]->isDone())
    {
        // An instant inner action always reports done, so once it has run it is not run again on
        // later updates in the same half; a CCCallFunc as the second action fires once.
        return;
    }

    if (found != m_last)
    {
        // An inner action is started only when its half is entered, so it captures the target's
        // state at that moment.
        m_pActions[found]->startWithTarget(m_pTarget);
    }
    m_pActions[found]->update(new_t);
    m_last = found;
}

CCActionInterval* CCSequence::reverse(void)
{
    // Reverses run in the opposite order: Sequence(a, b) becomes Sequence(reverse of b, reverse of
    // a).
    CCFiniteTimeAction* r1 = m_pActions[1]->reverse();
    CCFiniteTimeAction* r0 = m_pActions[0]->reverse();
    if (!r1 || !r0)
    {
        // If either half has no reverse, the whole sequence has none.
        return NULL;
    }
    return CCSequence::createWithTwoActions(r1, r0);
}

// CCRepeat

CCRepeat* CCRepeat::create(CCFiniteTimeAction* pAction, unsigned int times)
{
    CCRepeat* pRepeat = new CCRepeat();
    if (!pRepeat->initWithAction(pAction, times))
    {
        // The object is not autoreleased yet, so delete frees it.
        delete pRepeat;
        return NULL;
    }
    pRepeat->autorelease();
    return pRepeat;
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* pAction, unsigned int times)
{
    CCAssert(pAction != NULL, "CCRepeat: action is NULL");
    if (!pAction)
    {
        return false;
    }
    // The total time is the inner duration times the count; for example, 0.5 × 4 = 2.
    float d = pAction->getDuration() * times;
    CCActionInterval::initWithDuration(d);
    m_uTimes = times;
    setInnerAction(pAction);
    // Actions with no length are repeated all at once in update instead of being spread over the
    // progress.
    m_bActionInstant = dynamic_cast<CCActionInstant*>(pAction) != NULL || pAction->getDuration() <= 0.0f;
    m_uTotal = 0;
    return true;
}

CCRepeat::~CCRepeat(void)
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

void CCRepeat::setInnerAction(CCFiniteTimeAction* pAction)
{
    // Retains the new inner action before releasing the old one; the same pointer is a no-op.
    if (m_pInnerAction != pAction)
    {
        CC_SAFE_RETAIN(pAction);
        CC_SAFE_RELEASE(m_pInnerAction);
        m_pInnerAction = pAction;
    }
}

CCObject* CCRepeat::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCRepeat)
    CCFiniteTimeAction* inner = static_cast<CCFiniteTimeAction*>(m_pInnerAction->copy());
    // initWithAction retains the copy, and the release below leaves the new repeat as its only
    // owner.
    pRet->initWithAction(inner, m_uTimes);
    inner->release();
    return pRet;
}

void CCRepeat::startWithTarget(CCNode* pTarget)
{
    m_uTotal = 0;
    // m_fNextDt is the outer progress at which the current repetition ends. For example, an inner
    // duration of 0.5 repeated 4 times gives 0.25.
    m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
    CCActionInterval::startWithTarget(pTarget);
    // The inner action is started along with the repeat, so the first repetition captures the
    // target's state at the same time.
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeat::stop(void)
{
    // The inner action is stopped only when it still has a target.
    if (m_pInnerAction->getTarget())
    {
        m_pInnerAction->stop();
    }
    CCActionInterval::stop();
}

void CCRepeat::update(float dt)
{
    // Once every repetition has run, later updates do nothing.
    if (m_uTotal >= m_uTimes)
    {
        return;
    }
    if (m_bActionInstant)
    {
        // Without duration every repetition happens at once.
        while (m_uTotal < m_uTimes)
        {
            // The inner action is started again before each repetition that finds it without a
            // target, as after the stop below.
            if (!m_pInnerAction->getTarget())
            {
                m_pInnerAction->startWithTarget(m_pTarget);
            }
            m_pInnerAction->update(1.0f);
            m_pInnerAction->stop();
            // For example, 3 repetitions of a CCCallFunc make 3 calls inside a single update.
            ++m_uTotal;
        }
        return;
    }

    // Finish every repetition that has ended by now (all of them at the end),
    // restarting the inner action only when another repetition follows, so
    // that relative actions are never applied once too often.
    float slice = m_pInnerAction->getDuration() / m_fDuration;
    // For example, with 4 repetitions the slice is 0.25; an update with dt = 0.6 finishes the
    // first two repetitions, which moves m_fNextDt to 0.75. The dt >= 1 test finishes every
    // remaining repetition at the end even if the summed m_fNextDt has drifted slightly past 1.
    while (m_uTotal < m_uTimes && (dt >= 1.0f || dt > m_fNextDt))
    {
        m_pInnerAction->update(1.0f);
        m_pInnerAction->stop();
        m_uTotal++;
        if (m_uTotal < m_uTimes)
        {
            m_pInnerAction->startWithTarget(m_pTarget);
            m_fNextDt += slice;
        }
    }
    if (m_uTotal < m_uTimes)
    {
        // Progress within the running repetition: in the example above, (0.6 - 0.5) / 0.25 = 0.4.
        float local = (dt - (m_fNextDt - slice)) / slice;
        m_pInnerAction->update(MAX(0.0f, MIN(1.0f, local)));
    }
}

bool CCRepeat::isDone(void)
{
    // Done is judged by the count of finished repetitions, not by elapsed time.
    return m_uTotal >= m_uTimes;
}

CCActionInterval* CCRepeat::reverse(void)
{
    CCFiniteTimeAction* r = m_pInnerAction->reverse();
    // A repeat of the reversed inner action with the same count, or NULL when the inner action has
    // no reverse.
    return r ? CCRepeat::create(r, m_uTimes) : NULL;
}

// CCRepeatForever

CCRepeatForever::~CCRepeatForever()
{
    // Balances the retain taken in setInnerAction.
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* pAction)
{
    CCRepeatForever* pRet = new CCRepeatForever();
    if (pRet->initWithAction(pAction))
    {
        pRet->autorelease();
        return pRet;
    }
    // The object is not autoreleased yet, so delete frees it.
    delete pRet;
    return NULL;
}

bool CCRepeatForever::initWithAction(CCActionInterval* pAction)
{
    CCAssert(pAction != NULL, "CCRepeatForever: action is NULL");
    if (!pAction)
    {
        return false;
    }
    setInnerAction(pAction);
    return true;
}

void CCRepeatForever::setInnerAction(CCActionInterval* pAction)
{
    if (m_pInnerAction != pAction)
    {
        // Retains the new inner action before releasing the old one; the same pointer is a no-op.
        CC_SAFE_RETAIN(pAction);
        CC_SAFE_RELEASE(m_pInnerAction);
        m_pInnerAction = pAction;
    }
}

CCObject* CCRepeatForever::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCRepeatForever)
    CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInnerAction->copy());
    pRet->initWithAction(inner);
    inner->release();
    return pRet;
}

void CCRepeatForever::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The repeat's own elapsed time is not used; step below drives only the inner action.
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeatForever::step(float dt)
{
    // The inner action receives the raw frame delta, so its own step handles the timing and
    // clamping.
    m_pInnerAction->step(dt);
    if (m_pInnerAction->isDone())
    {
        // The overshoot is how far the inner action ran past its end; for a duration of 1 and an
        // elapsed time of 1.2 it is 0.2. After the restart, step(0) uses up the first tick, which
        // always discards its delta, and step(diff) then moves the new round to 0.2.
        float diff = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        // Carry the time past the end into the next round.
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(diff);
    }
}

// Never done, so only stopping the action ends it.
bool CCRepeatForever::isDone() { return false; }

CCActionInterval* CCRepeatForever::reverse()
{
    CCActionInterval* r = m_pInnerAction->reverse();
    // A repeat-forever of the reversed inner action, or NULL when that has no reverse.
    return r ? CCRepeatForever::create(r) : NULL;
}

// CCSpawn

CCSpawn* CCSpawn::create(CCFiniteTimeAction* pAction1, ...)
{
    va_list params;
    va_start(params, pAction1);
    // The argument list must be NULL-terminated; see actionsOfList.
    CCSpawn* pRet = CCSpawn::createWithVariableList(pAction1, params);
    va_end(params);
    return pRet;
}

CCSpawn* CCSpawn::createWithVariableList(CCFiniteTimeAction* pAction1, va_list args)
{
    return create(actionsOfList(pAction1, args));
}

CCSpawn* CCSpawn::create(CCArray* arrayOfActions)
{
    return pairUpActions<CCSpawn>(arrayOfActions);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCSpawn* pSpawn = new CCSpawn();
    if (!pSpawn->initWithTwoActions(pAction1, pAction2))
    {
        // The object is not autoreleased yet, so delete frees it.
        delete pSpawn;
        return NULL;
    }
    pSpawn->autorelease();
    return pSpawn;
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCAssert(pAction1 != NULL && pAction2 != NULL, "CCSpawn: an action is NULL");
    if (!pAction1 || !pAction2)
    {
        return false;
    }
    float d1 = pAction1->getDuration();
    float d2 = pAction2->getDuration();
    // A spawn lasts as long as its longer action.
    CCActionInterval::initWithDuration(MAX(d1, d2));

    CCFiniteTimeAction* one = pAction1;
    CCFiniteTimeAction* two = pAction2;
    // The shorter action is padded with a delay so that both inner actions have the same duration
    // and can share one progress value. For example, durations 2 and 0.5 turn the second into
    // Sequence(action2, delay 1.5), so action2 finishes at a quarter of the progress.
    if (d1 > d2)
    {
        two = CCSequence::createWithTwoActions(pAction2, CCDelayTime::create(d1 - d2));
    }
    else if (d1 < d2)
    {
        one = CCSequence::createWithTwoActions(pAction1, CCDelayTime::create(d2 - d1));
    }
    // New actions are retained before the old ones are released.
    one->retain();
    two->retain();
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
    m_pOne = one;
    m_pTwo = two;
    return true;
}

CCSpawn::~CCSpawn(void)
{
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
}

CCObject* CCSpawn::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCSpawn)
    CCFiniteTimeAction* one = static_cast<CCFiniteTimeAction*>(m_pOne->copy());
    CCFiniteTimeAction* two = static_cast<CCFiniteTimeAction*>(m_pTwo->copy());
    // The copies are already padded and of equal length, so no further delay is added here.
    pRet->initWithTwoActions(one, two);
    one->release();
    two->release();
    return pRet;
}

void CCSpawn::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // Both inner actions capture the target's state at the same moment.
    m_pOne->startWithTarget(pTarget);
    m_pTwo->startWithTarget(pTarget);
}

void CCSpawn::stop(void)
{
    // Both inner actions are stopped unconditionally.
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float time)
{
    if (m_pOne)
    {
        // Both receive the same progress, which is valid because init made their durations equal.
        m_pOne->update(time);
    }
    if (m_pTwo)
    {
        m_pTwo->update(time);
    }
}

CCActionInterval* CCSpawn::reverse(void)
{
    // Reverses the padded actions. A Sequence(action2, delay) reverses to Sequence(delay, reverse
    // of action2), because CCDelayTime reverses to a delay, so in the reversed spawn the shorter
    // action waits first and then runs.
    CCFiniteTimeAction* r1 = m_pOne->reverse();
    CCFiniteTimeAction* r2 = m_pTwo->reverse();
    if (!r1 || !r2)
    {
        return NULL;
    }
    return CCSpawn::createWithTwoActions(r1, r2);
}

// CCRotateTo

CCRotateTo* CCRotateTo::create(float fDuration, float fDeltaAngle)
{
    CCRotateTo* pRet = new CCRotateTo();
    pRet->initWithDuration(fDuration, fDeltaAngle);
    pRet->autorelease();
    return pRet;
}

CCRotateTo* CCRotateTo::create(float fDuration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCRotateTo* pRet = new CCRotateTo();
    pRet->initWithDuration(fDuration, fDeltaAngleX, fDeltaAngleY);
    pRet->autorelease();
    return pRet;
}

bool CCRotateTo::initWithDuration(float fDuration, float fDeltaAngle)
{
    // One angle is used for both the X and Y rotation.
    return initWithDuration(fDuration, fDeltaAngle, fDeltaAngle);
}

bool CCRotateTo::initWithDuration(float fDuration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCActionInterval::initWithDuration(fDuration);
    // Only the destination angles are known here; start, difference and end are worked out from
    // the node in startWithTarget.
    m_fDstAngleX = fDeltaAngleX;
    m_fDstAngleY = fDeltaAngleY;
    m_fStartAngleX = m_fDiffAngleX = m_fEndAngleX = 0;
    m_fStartAngleY = m_fDiffAngleY = m_fEndAngleY = 0;
    return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCRotateTo)
    pRet->initWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY);
    return pRet;
}

// The start angle within one turn and the shorter way to the destination;
// the end angle is the destination shifted by the same whole turn.
static void shortestRotation(float current, float dst, float* start, float* diff, float* end)
{
    *start = current > 0 ? std::fmod(current, 360.0f) : std::fmod(current, -360.0f);
    *diff = dst - *start;
    // For example, current 350 and dst 10 give start 350 and diff -340; the second test turns this
    // into diff 20 and shift 360, so end = 370. Current -30 and dst 200 give diff 230; the first
    // test turns this into diff -130 and end -160.
    float shift = 0.0f;
    if (*diff > 180)
    {
        *diff -= 360;
        shift = -360.0f;
    }
    if (*diff < -180)
    {
        *diff += 360;
        shift = 360.0f;
    }
    *end = dst + shift;
}

void CCRotateTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The start angles come from the node at start time, so the direction of the turn depends on
    // its rotation when the action begins.
    shortestRotation(pTarget->getRotationX(), m_fDstAngleX, &m_fStartAngleX, &m_fDiffAngleX, &m_fEndAngleX);
    shortestRotation(pTarget->getRotationY(), m_fDstAngleY, &m_fStartAngleY, &m_fDiffAngleY, &m_fEndAngleY);
}

void CCRotateTo::update(float time)
{
    if (!m_pTarget)
    {
        return;
    }
    if (time >= 1.0f)
    {
        // The end angle equals start + diff exactly and may lie outside one turn, such as 370 in
        // the example above; it is set directly to avoid rounding error.
        m_pTarget->setRotationX(m_fEndAngleX);
        m_pTarget->setRotationY(m_fEndAngleY);
        return;
    }
    m_pTarget->setRotationX(m_fStartAngleX + m_fDiffAngleX * time);
    m_pTarget->setRotationY(m_fStartAngleY + m_fDiffAngleY * time);
}

// CCRotateBy

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngle)
{
    CCRotateBy* pRet = new CCRotateBy();
    pRet->initWithDuration(fDuration, fDeltaAngle);
    pRet->autorelease();
    return pRet;
}

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCRotateBy* pRet = new CCRotateBy();
    pRet->initWithDuration(fDuration, fDeltaAngleX, fDeltaAngleY);
    pRet->autorelease();
    return pRet;
}

bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngle)
{
    return initWithDuration(fDuration, fDeltaAngle, fDeltaAngle);
}

bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCActionInterval::initWithDuration(fDuration);
    m_fAngleX = fDeltaAngleX;
    m_fAngleY = fDeltaAngleY;
    m_fStartAngleX = m_fStartAngleY = 0;
    return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCRotateBy)
    pRet->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
    return pRet;
}

void CCRotateBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The start is captured when the action starts, so the turn is relative to the node's rotation
    // at that moment.
    m_fStartAngleX = pTarget->getRotationX();
    m_fStartAngleY = pTarget->getRotationY();
}

void CCRotateBy::update(float time)
{
    if (m_pTarget)
    {
        // Linear from the start angle by the whole delta; at time 1 the node ends at start +
        // delta.
        m_pTarget->setRotationX(m_fStartAngleX + m_fAngleX * time);
        m_pTarget->setRotationY(m_fStartAngleY + m_fAngleY * time);
    }
}

CCActionInterval* CCRotateBy::reverse(void)
{
    // A rotation by the negated angles over the same duration.
    return CCRotateBy::create(m_fDuration, -m_fAngleX, -m_fAngleY);
}

// CCMoveBy

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& deltaPosition)
{
    CCMoveBy* pRet = new CCMoveBy();
    pRet->initWithDuration(duration, deltaPosition);
    pRet->autorelease();
    return pRet;
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& deltaPosition)
{
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    return true;
}

CCObject* CCMoveBy::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCMoveBy)
    pRet->initWithDuration(m_fDuration, m_positionDelta);
    return pRet;
}

void CCMoveBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
    // The end position is worked out once here so that the final frame lands exactly on it.
    m_endPosition = ccpAdd(m_startPosition, m_positionDelta);
}

CCActionInterval* CCMoveBy::reverse(void)
{
    return CCMoveBy::create(m_fDuration, ccp(-m_positionDelta.x, -m_positionDelta.y));
}

void CCMoveBy::update(float t)
{
    if (!m_pTarget)
    {
        return;
    }
    if (t >= 1.0f)
    {
        // Snaps to the end position to avoid rounding error from the multiplication.
        m_pTarget->setPosition(m_endPosition);
        return;
    }
    m_pTarget->setPosition(ccpAdd(m_startPosition, ccpMult(m_positionDelta, t)));
}

// CCMoveTo

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    CCMoveTo* pRet = new CCMoveTo();
    pRet->initWithDuration(duration, position);
    pRet->autorelease();
    return pRet;
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position)
{
    CCActionInterval::initWithDuration(duration);
    // Holds the absolute destination; startWithTarget turns it into a delta.
    m_endPosition = position;
    return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCMoveTo)
    pRet->initWithDuration(m_fDuration, m_endPosition);
    return pRet;
}

void CCMoveTo::startWithTarget(CCNode* pTarget)
{
    CCPoint end = m_endPosition;
    // CCMoveBy::startWithTarget overwrites m_endPosition with the start plus the old delta, so the
    // destination is saved and restored around the call.
    CCMoveBy::startWithTarget(pTarget);
    m_endPosition = end;
    // The delta comes from the node's position at start time. For example, a node at (10, 0)
    // moving to (50, 20) gets the delta (40, 20).
    m_positionDelta = ccpSub(m_endPosition, pTarget->getPosition());
}

CCActionInterval* CCMoveTo::reverse(void)
{
    // Returns NULL after logging the message, so callers must check.
    CCLog("cocos2d: CCMoveTo has no reverse");
    return NULL;
}

// CCScaleTo

CCScaleTo* CCScaleTo::create(float duration, float s)
{
    CCScaleTo* pRet = new CCScaleTo();
    pRet->initWithDuration(duration, s);
    pRet->autorelease();
    return pRet;
}

CCScaleTo* CCScaleTo::create(float duration, float sx, float sy)
{
    CCScaleTo* pRet = new CCScaleTo();
    pRet->initWithDuration(duration, sx, sy);
    pRet->autorelease();
    return pRet;
}

bool CCScaleTo::initWithDuration(float duration, float s)
{
    return initWithDuration(duration, s, s);
}

bool CCScaleTo::initWithDuration(float duration, float sx, float sy)
{
    CCActionInterval::initWithDuration(duration);
    // m_fScaleX and m_fScaleY keep the values passed in; the end values are set again in
    // startWithTarget.
    m_fEndScaleX = m_fScaleX = sx;
    m_fEndScaleY = m_fScaleY = sy;
    m_fStartScaleX = m_fStartScaleY = m_fDeltaX = m_fDeltaY = 0;
    return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCScaleTo)
    pRet->initWithDuration(m_fDuration, m_fScaleX, m_fScaleY);
    return pRet;
}

void CCScaleTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartScaleX = pTarget->getScaleX();
    m_fStartScaleY = pTarget->getScaleY();
    m_fEndScaleX = m_fScaleX;
    m_fEndScaleY = m_fScaleY;
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    // The deltas are taken from the node's scale at start time.
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float time)
{
    if (!m_pTarget)
    {
        return;
    }
    if (time >= 1.0f)
    {
        // Snaps to the exact end scale.
        m_pTarget->setScaleX(m_fEndScaleX);
        m_pTarget->setScaleY(m_fEndScaleY);
        return;
    }
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * time);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * time);
}

// CCScaleBy

CCScaleBy* CCScaleBy::create(float duration, float s)
{
    CCScaleBy* pRet = new CCScaleBy();
    pRet->initWithDuration(duration, s);
    pRet->autorelease();
    return pRet;
}

CCScaleBy* CCScaleBy::create(float duration, float sx, float sy)
{
    CCScaleBy* pRet = new CCScaleBy();
    pRet->initWithDuration(duration, sx, sy);
    pRet->autorelease();
    return pRet;
}

CCObject* CCScaleBy::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCScaleBy)
    pRet->initWithDuration(m_fDuration, m_fScaleX, m_fScaleY);
    return pRet;
}

void CCScaleBy::startWithTarget(CCNode* pTarget)
{
    CCScaleTo::startWithTarget(pTarget);
    // The inherited start values are kept, and the end becomes a multiple of them. For example, a
    // start scale of 2 and a factor of 1.5 give an end of 3 and a delta of 1.
    m_fEndScaleX = m_fStartScaleX * m_fScaleX;
    m_fEndScaleY = m_fStartScaleY * m_fScaleY;
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse(void)
{
    // A zero factor has no inverse.
    if (m_fScaleX == 0 || m_fScaleY == 0)
    {
        CCLog("cocos2d: CCScaleBy by zero has no reverse");
        return NULL;
    }
    // The inverse factor over the same duration; for example, 2 becomes 0.5.
    return CCScaleBy::create(m_fDuration, 1 / m_fScaleX, 1 / m_fScaleY);
}

// CCBlink

CCBlink* CCBlink::create(float duration, unsigned int uBlinks)
{
    CCBlink* pRet = new CCBlink();
    pRet->initWithDuration(duration, uBlinks);
    pRet->autorelease();
    return pRet;
}

bool CCBlink::initWithDuration(float duration, unsigned int uBlinks)
{
    CCActionInterval::initWithDuration(duration);
    m_nTimes = uBlinks;
    return true;
}

void CCBlink::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The original visibility is saved so that stop can restore it.
    m_bOriginalState = pTarget->isVisible();
}

void CCBlink::stop()
{
    if (m_pTarget)
    {
        // Whatever the blink phase is when stopped, the node gets its visibility from before the
        // start.
        m_pTarget->setVisible(m_bOriginalState);
    }
    CCActionInterval::stop();
}

CCObject* CCBlink::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCBlink)
    pRet->initWithDuration(m_fDuration, m_nTimes);
    return pRet;
}

void CCBlink::update(float time)
{
    // The isDone test is based on elapsed time, so the last update leaves visibility alone and
    // stop sets it. A count of 0 is skipped, which also avoids dividing by zero.
    if (m_pTarget && !isDone() && m_nTimes > 0)
    {
        float slice = 1.0f / m_nTimes;
        float m = std::fmod(time, slice);
        // For example, with 2 blinks the slice is 0.5; at time 0.3 the remainder 0.3 is above
        // 0.25, so the node is visible, and at time 0.1 it is hidden.
        m_pTarget->setVisible(m > slice / 2 ? true : false);
    }
}

CCActionInterval* CCBlink::reverse(void)
{
    // A blink looks the same run backwards, so its reverse is an identical blink.
    return CCBlink::create(m_fDuration, m_nTimes);
}

// CCFadeIn / CCFadeOut / CCFadeTo

CCFadeIn* CCFadeIn::create(float d)
{
    CCFadeIn* pRet = new CCFadeIn();
    pRet->initWithDuration(d);
    pRet->autorelease();
    return pRet;
}

CCObject* CCFadeIn::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCFadeIn)
    return pRet;
}

void CCFadeIn::update(float time)
{
    // Targets that do not implement CCRGBAProtocol are left unchanged.
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(m_pTarget);
    if (pRGBAProtocol)
    {
        // For example, time 0.5 gives 127.5, which is truncated to 127.
        pRGBAProtocol->setOpacity(clampToByte(255 * time));
    }
}

CCActionInterval* CCFadeIn::reverse(void) { return CCFadeOut::create(m_fDuration); }

CCFadeOut* CCFadeOut::create(float d)
{
    CCFadeOut* pRet = new CCFadeOut();
    pRet->initWithDuration(d);
    pRet->autorelease();
    return pRet;
}

CCObject* CCFadeOut::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCFadeOut)
    return pRet;
}

void CCFadeOut::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(m_pTarget);
    if (pRGBAProtocol)
    {
        // Counts down from 255; at time 1 the opacity is 0.
        pRGBAProtocol->setOpacity(clampToByte(255 * (1 - time)));
    }
}

CCActionInterval* CCFadeOut::reverse(void) { return CCFadeIn::create(m_fDuration); }

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity)
{
    CCFadeTo* pRet = new CCFadeTo();
    pRet->initWithDuration(duration, opacity);
    pRet->autorelease();
    return pRet;
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity)
{
    CCActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    // Replaced by the target's opacity in startWithTarget when the target supports CCRGBAProtocol.
    m_fromOpacity = 255;
    return true;
}

CCObject* CCFadeTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCFadeTo)
    pRet->initWithDuration(m_fDuration, m_toOpacity);
    return pRet;
}

void CCFadeTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(pTarget);
    if (pRGBAProtocol)
    {
        m_fromOpacity = pRGBAProtocol->getOpacity();
    }
}

void CCFadeTo::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(m_pTarget);
    if (pRGBAProtocol)
    {
        // The GLubyte fields are promoted to int, so a fall in opacity gives a negative
        // difference. For example, going from 200 to 50, time 0.5 gives 200 + (-150) × 0.5 = 125;
        // time 1 sets 50 exactly.
        pRGBAProtocol->setOpacity(time >= 1.0f ? m_toOpacity
                                               : clampToByte(m_fromOpacity + (m_toOpacity - m_fromOpacity) * time));
    }
}

// CCTintTo / CCTintBy

CCTintTo* CCTintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    CCTintTo* pRet = new CCTintTo();
    pRet->initWithDuration(duration, red, green, blue);
    pRet->autorelease();
    return pRet;
}

bool CCTintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    CCActionInterval::initWithDuration(duration);
    m_to = ccc3(red, green, blue);
    // Replaced by the target's color in startWithTarget when the target supports CCRGBAProtocol.
    m_from = ccWHITE;
    return true;
}

CCObject* CCTintTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCTintTo)
    pRet->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    return pRet;
}

void CCTintTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(pTarget);
    if (pRGBAProtocol)
    {
        m_from = pRGBAProtocol->getColor();
    }
}

void CCTintTo::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(m_pTarget);
    if (!pRGBAProtocol)
    {
        return;
    }
    if (time >= 1.0f)
    {
        pRGBAProtocol->setColor(m_to);
        return;
    }
    // Each channel is interpolated with int arithmetic and clamped to 0..255; time 1 sets m_to
    // exactly.
    pRGBAProtocol->setColor(ccc3(clampToByte(m_from.r + (m_to.r - m_from.r) * time),
                                 clampToByte(m_from.g + (m_to.g - m_from.g) * time),
                                 clampToByte(m_from.b + (m_to.b - m_from.b) * time)));
}

CCTintBy* CCTintBy::create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    CCTintBy* pRet = new CCTintBy();
    pRet->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    pRet->autorelease();
    return pRet;
}

bool CCTintBy::initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    CCActionInterval::initWithDuration(duration);
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    // Replaced by the target's color in startWithTarget when the target supports CCRGBAProtocol.
    m_fromR = m_fromG = m_fromB = 255;
    return true;
}

CCObject* CCTintBy::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCTintBy)
    pRet->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
    return pRet;
}

void CCTintBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(pTarget);
    if (pRGBAProtocol)
    {
        ccColor3B color = pRGBAProtocol->getColor();
        m_fromR = color.r;
        m_fromG = color.g;
        m_fromB = color.b;
    }
}

void CCTintBy::update(float time)
{
    CCRGBAProtocol* pRGBAProtocol = dynamic_cast<CCRGBAProtocol*>(m_pTarget);
    if (pRGBAProtocol)
    {
        // Signed deltas can push a channel out of range, so each one is clamped. For example, 200
        // plus a delta of 100 at time 1 gives 300, which is clamped to 255.
        pRGBAProtocol->setColor(ccc3(clampToByte(m_fromR + m_deltaR * time), clampToByte(m_fromG + m_deltaG * time),
                                     clampToByte(m_fromB + m_deltaB * time)));
    }
}

CCActionInterval* CCTintBy::reverse(void)
{
    // The negation produces an int, so each value is cast back to GLshort for create.
    return CCTintBy::create(m_fDuration, static_cast<GLshort>(-m_deltaR), static_cast<GLshort>(-m_deltaG),
                            static_cast<GLshort>(-m_deltaB));
}

// CCDelayTime

CCDelayTime* CCDelayTime::create(float d)
{
    CCDelayTime* pRet = new CCDelayTime();
    pRet->initWithDuration(d);
    pRet->autorelease();
    return pRet;
}

CCObject* CCDelayTime::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCDelayTime)
    return pRet;
}

// Only the passing of time matters; nothing is changed on the target.
void CCDelayTime::update(float time) { CC_UNUSED_PARAM(time); }

// A delay reverses to a delay of the same length.
CCActionInterval* CCDelayTime::reverse(void) { return CCDelayTime::create(m_fDuration); }

// CCJumpBy / CCJumpTo

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCJumpBy* pRet = new CCJumpBy();
    pRet->initWithDuration(duration, position, height, jumps);
    pRet->autorelease();
    return pRet;
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCActionInterval::initWithDuration(duration);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

CCObject* CCJumpBy::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCJumpBy)
    pRet->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    return pRet;
}

void CCJumpBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
    // The end position is kept so that the final frame lands exactly on it.
    m_endPosition = ccpAdd(m_startPosition, m_delta);
}

void CCJumpBy::update(float t)
{
    if (!m_pTarget)
    {
        return;
    }
    if (t >= 1.0f)
    {
        m_pTarget->setPosition(m_endPosition);
        return;
    }
    // frac is the position within the current jump. For example, with 2 jumps, t = 0.25 gives frac
    // 0.5.
    float frac = std::fmod(t * m_nJumps, 1.0f);
    // This parabola is 0 at each take-off and landing and reaches m_height at frac 0.5, since 4 ×
    // 0.5 × 0.5 = 1; the straight-line rise from the delta is added on top.
    float y = m_height * 4 * frac * (1 - frac);
    y += m_delta.y * t;
    float x = m_delta.x * t;
    m_pTarget->setPosition(ccp(m_startPosition.x + x, m_startPosition.y + y));
}

CCActionInterval* CCJumpBy::reverse(void)
{
    return CCJumpBy::create(m_fDuration, ccp(-m_delta.x, -m_delta.y), m_height, m_nJumps);
}

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCJumpTo* pRet = new CCJumpTo();
    pRet->initWithDuration(duration, position, height, jumps);
    // initWithDuration stored the absolute target as the delta; the absolute target is kept here,
    // and startWithTarget works out the real delta from it.
    pRet->m_targetPosition = position;
    pRet->autorelease();
    return pRet;
}

CCObject* CCJumpTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCJumpTo)
    pRet->initWithDuration(m_fDuration, m_targetPosition, m_height, m_nJumps);
    pRet->m_targetPosition = m_targetPosition;
    return pRet;
}

void CCJumpTo::startWithTarget(CCNode* pTarget)
{
    CCJumpBy::startWithTarget(pTarget);
    // For example, a target of (100, 0) from a start of (20, 0) gives a delta of (80, 0).
    m_delta = ccpSub(m_targetPosition, m_startPosition);
    m_endPosition = m_targetPosition;
}

CCActionInterval* CCJumpTo::reverse(void)
{
    CCLog("cocos2d: CCJumpTo has no reverse");
    return NULL;
}

// CCBezierBy / CCBezierTo

static inline float bezierat(float a, float b, float c, float d, float t)
{
    // Cubic Bernstein form: t = 0 gives a and t = 1 gives d, while b and c only shape the curve.
    return (std::pow(1 - t, 3) * a + 3 * t * (std::pow(1 - t, 2)) * b + 3 * std::pow(t, 2) * (1 - t) * c +
            std::pow(t, 3) * d);
}

CCBezierBy* CCBezierBy::create(float t, const ccBezierConfig& c)
{
    CCBezierBy* pRet = new CCBezierBy();
    pRet->initWithDuration(t, c);
    pRet->autorelease();
    return pRet;
}

bool CCBezierBy::initWithDuration(float t, const ccBezierConfig& c)
{
    CCActionInterval::initWithDuration(t);
    m_sConfig = c;
    return true;
}

void CCBezierBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
    m_endPosition = ccpAdd(m_startPosition, m_sConfig.endPosition);
}

CCObject* CCBezierBy::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCBezierBy)
    pRet->initWithDuration(m_fDuration, m_sConfig);
    return pRet;
}

void CCBezierBy::update(float time)
{
    if (!m_pTarget)
    {
        return;
    }
    if (time >= 1.0f)
    {
        m_pTarget->setPosition(m_endPosition);
        return;
    }
    // The curve starts at 0 because all the points are relative to the start position added below.
    float xa = 0;
    float xb = m_sConfig.controlPoint_1.x;
    float xc = m_sConfig.controlPoint_2.x;
    float xd = m_sConfig.endPosition.x;
    float ya = 0;
    float yb = m_sConfig.controlPoint_1.y;
    float yc = m_sConfig.controlPoint_2.y;
    float yd = m_sConfig.endPosition.y;
    float x = bezierat(xa, xb, xc, xd, time);
    float y = bezierat(ya, yb, yc, yd, time);
    m_pTarget->setPosition(ccpAdd(m_startPosition, ccp(x, y)));
}

CCActionInterval* CCBezierBy::reverse(void)
{
    ccBezierConfig r;
    r.endPosition = ccpNeg(m_sConfig.endPosition);
    // The end point is negated, and the control points are taken in the other order and shifted by
    // the negated end, so that the curve, measured from its new start at the old end, traces the
    // same path backwards.
    r.controlPoint_1 = ccpAdd(m_sConfig.controlPoint_2, ccpNeg(m_sConfig.endPosition));
    r.controlPoint_2 = ccpAdd(m_sConfig.controlPoint_1, ccpNeg(m_sConfig.endPosition));
    return CCBezierBy::create(m_fDuration, r);
}

CCBezierTo* CCBezierTo::create(float t, const ccBezierConfig& c)
{
    CCBezierTo* pRet = new CCBezierTo();
    pRet->initWithDuration(t, c);
    pRet->autorelease();
    return pRet;
}

bool CCBezierTo::initWithDuration(float t, const ccBezierConfig& c)
{
    CCActionInterval::initWithDuration(t);
    m_sToConfig = c;
    return true;
}

CCObject* CCBezierTo::copyWithZone(CCZone* pZone)
{
    CC_INTERVAL_COPY(CCBezierTo)
    pRet->initWithDuration(m_fDuration, m_sToConfig);
    return pRet;
}

void CCBezierTo::startWithTarget(CCNode* pTarget)
{
    CCBezierBy::startWithTarget(pTarget);
    // The absolute points are turned into points relative to the start position; m_sToConfig keeps
    // the absolute values, so every start works them out again from the node's current position.
    m_sConfig.controlPoint_1 = ccpSub(m_sToConfig.controlPoint_1, m_startPosition);
    m_sConfig.controlPoint_2 = ccpSub(m_sToConfig.controlPoint_2, m_startPosition);
    m_sConfig.endPosition = ccpSub(m_sToConfig.endPosition, m_startPosition);
    // The exact absolute end is what update sets at time 1.
    m_endPosition = m_sToConfig.endPosition;
}

CCActionInterval* CCBezierTo::reverse(void)
{
    CCLog("cocos2d: CCBezierTo has no reverse");
    return NULL;
}

NS_CC_END
