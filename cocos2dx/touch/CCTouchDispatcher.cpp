/*
 * Routes touch events to handlers wrapping touch delegates, kept in two arrays sorted by priority.
 * Targeted handlers see each touch in turn and may claim it in began; later phases reach only
 * handlers that claimed it, and a swallowing handler that claims a touch hides it from everyone
 * after it. Standard handlers then get the remaining set. While m_nLocked is above zero, additions
 * and removals are queued and applied by applyPending when the outermost dispatch ends, removed
 * delegates are skipped at once, and handlers of destroyed objects are forgotten and dropped
 * later.
 */
#include "CCTouchDispatcher.h"
#include "CCTouch.h"

#include <algorithm>

NS_CC_BEGIN

// CCTouchHandler

CCTouchHandler::~CCTouchHandler(void)
{
    // Clearing the delegate releases the delegate object this handler retained.
    setDelegate(NULL);
}

void CCTouchHandler::setDelegate(CCTouchDelegate* pDelegate)
{
    // Setting the current delegate again returns early, so its reference count stays balanced.
    if (pDelegate == m_pDelegate)
    {
        return;
    }
    // A delegate that is not a CCObject is stored without a reference; the new object is retained
    // before the old one is released.
    CCObject* obj = dynamic_cast<CCObject*>(pDelegate);
    if (obj)
    {
        obj->retain();
    }
    if (m_pDelegateObject)
    {
        m_pDelegateObject->release();
    }
    m_pDelegate = pDelegate;
    m_pDelegateObject = obj;
}

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    // The assert is backed by a runtime check, so the handlerWithDelegate factories return NULL
    // for a null delegate.
    CCAssert(pDelegate != NULL, "touch delegate should not be null");
    if (!pDelegate)
    {
        return false;
    }
    setDelegate(pDelegate);
    m_nPriority = nPriority;
    m_nEnabledSelectors = 0;
    return true;
}

CCTouchHandler* CCTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    CCTouchHandler* pHandler = new CCTouchHandler();
    if (pHandler->initWithDelegate(pDelegate, nPriority))
    {
        pHandler->autorelease();
        return pHandler;
    }
    // A handler that failed to initialise was never autoreleased, so it is deleted directly.
    delete pHandler;
    return NULL;
}

CCStandardTouchHandler* CCStandardTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    CCStandardTouchHandler* pHandler = new CCStandardTouchHandler();
    if (pHandler->initWithDelegate(pDelegate, nPriority))
    {
        pHandler->autorelease();
        return pHandler;
    }
    delete pHandler;
    return NULL;
}

CCTargetedTouchHandler::~CCTargetedTouchHandler(void)
{
    CC_SAFE_RELEASE(m_pClaimedTouches);
}

bool CCTargetedTouchHandler::initWithDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow)
{
    if (!CCTouchHandler::initWithDelegate(pDelegate, nPriority))
    {
        return false;
    }
    // A set left by an earlier init is released before a fresh empty one is made.
    CC_SAFE_RELEASE(m_pClaimedTouches);
    m_pClaimedTouches = new CCSet();
    m_bSwallowsTouches = bSwallow;
    return true;
}

CCTargetedTouchHandler* CCTargetedTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority,
                                                                    bool bSwallow)
{
    CCTargetedTouchHandler* pHandler = new CCTargetedTouchHandler();
    if (pHandler->initWithDelegate(pDelegate, nPriority, bSwallow))
    {
        pHandler->autorelease();
        return pHandler;
    }
    delete pHandler;
    return NULL;
}

// CCTouchDispatcher

CCTouchDispatcher::CCTouchDispatcher()
    : m_pTargetedHandlers(NULL), m_pStandardHandlers(NULL), m_nLocked(0), m_bDispatchEvents(true), m_bHasForgotten(false)
{
}

CCTouchDispatcher::~CCTouchDispatcher()
{
    // Queued additions hold a retain on their handler, released here because they were never
    // applied.
    for (size_t i = 0; i < m_pending.size(); ++i)
    {
        CC_SAFE_RELEASE(m_pending[i].handler);
    }
    CC_SAFE_RELEASE(m_pTargetedHandlers);
    CC_SAFE_RELEASE(m_pStandardHandlers);
}

// The constructor leaves both arrays NULL and most methods use them without checking, so init must
// run first; calling it again replaces both with empty arrays.
bool CCTouchDispatcher::init(void)
{
    m_bDispatchEvents = true;
    CC_SAFE_RELEASE(m_pTargetedHandlers);
    CC_SAFE_RELEASE(m_pStandardHandlers);
    m_pTargetedHandlers = new CCArray();
    m_pStandardHandlers = new CCArray();
    m_nLocked = 0;
    return true;
}

// Linear search by delegate; returns NULL when no handler wraps it.
CCTouchHandler* CCTouchDispatcher::findHandler(CCArray* pArray, CCTouchDelegate* pDelegate)
{
    for (unsigned int i = 0; i < pArray->count(); ++i)
    {
        CCTouchHandler* pHandler = static_cast<CCTouchHandler*>(pArray->objectAtIndex(i));
        if (pHandler->getDelegate() == pDelegate)
        {
            return pHandler;
        }
    }
    return NULL;
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* pDelegate)
{
    CCTouchHandler* pHandler = findHandler(m_pTargetedHandlers, pDelegate);
    return pHandler ? pHandler : findHandler(m_pStandardHandlers, pDelegate);
}

void CCTouchDispatcher::forceAddHandler(CCTouchHandler* pHandler, CCArray* pArray)
{
    // A delegate can sit in only one of the two arrays, once; a second registration of either kind
    // is logged and dropped.
    if (findHandler(m_pTargetedHandlers, pHandler->getDelegate()) ||
        findHandler(m_pStandardHandlers, pHandler->getDelegate()))
    {
        CCLog("cocos2d: CCTouchDispatcher: the delegate is already registered; ignored");
        return;
    }
    // After every handler of lower priority and before those of equal priority:
    // of two delegates with one priority, the one registered last is served first.
    unsigned int u = 0;
    // With priorities -1, 0, 5 a new handler of priority 0 stops at index 1 and goes ahead of the
    // existing 0.
    for (; u < pArray->count(); ++u)
    {
        if (static_cast<CCTouchHandler*>(pArray->objectAtIndex(u))->getPriority() >= pHandler->getPriority())
        {
            break;
        }
    }
    pArray->insertObject(pHandler, u);
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    // The handler is built even when the addition will be queued, so a null delegate is turned
    // away here at once.
    CCTouchHandler* pHandler = CCStandardTouchHandler::handlerWithDelegate(pDelegate, nPriority);
    if (!pHandler)
    {
        return;
    }
    if (m_nLocked > 0)
    {
        // The handler is autoreleased, so a queued one is retained until applyPending adds it and
        // releases it.
        pHandler->retain();
        PendingOp op = {pHandler, pDelegate, false, false};
        m_pending.push_back(op);
        return;
    }
    forceAddHandler(pHandler, m_pStandardHandlers);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches)
{
    CCTouchHandler* pHandler = CCTargetedTouchHandler::handlerWithDelegate(pDelegate, nPriority, bSwallowsTouches);
    if (!pHandler)
    {
        return;
    }
    if (m_nLocked > 0)
    {
        pHandler->retain();
        PendingOp op = {pHandler, pDelegate, true, false};
        m_pending.push_back(op);
        return;
    }
    forceAddHandler(pHandler, m_pTargetedHandlers);
}

void CCTouchDispatcher::forceRemoveDelegate(CCTouchDelegate* pDelegate)
{
    CCTouchHandler* pHandler = findHandler(m_pTargetedHandlers, pDelegate);
    if (pHandler)
    {
        m_pTargetedHandlers->removeObject(pHandler);
    }
    pHandler = findHandler(m_pStandardHandlers, pDelegate);
    if (pHandler)
    {
        m_pStandardHandlers->removeObject(pHandler);
    }
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* pDelegate)
{
    if (pDelegate == NULL)
    {
        return;
    }
    if (m_nLocked > 0)
    {
        // A queued removal carries no handler, which is how applyPending tells it from an
        // addition.
        PendingOp op = {NULL, pDelegate, false, false};
        m_pending.push_back(op);
        // Listed so touches still being dispatched skip it now, though it stays in its array until
        // the dispatch ends.
        m_removedDuringDispatch.push_back(pDelegate);
        return;
    }
    forceRemoveDelegate(pDelegate);
}

void CCTouchDispatcher::forceRemoveAllDelegates(void)
{
    m_pStandardHandlers->removeAllObjects();
    m_pTargetedHandlers->removeAllObjects();
}

void CCTouchDispatcher::removeAllDelegates(void)
{
    if (m_nLocked > 0)
    {
        // Every current delegate is listed as removed so the rest of the dispatch skips it;
        // delegates added later in the same dispatch are queued after this operation, so they
        // survive it.
        PendingOp op = {NULL, NULL, false, true};
        m_pending.push_back(op);
        for (unsigned int i = 0; i < m_pTargetedHandlers->count(); ++i)
        {
            m_removedDuringDispatch.push_back(static_cast<CCTouchHandler*>(m_pTargetedHandlers->objectAtIndex(i))->getDelegate());
        }
        for (unsigned int i = 0; i < m_pStandardHandlers->count(); ++i)
        {
            m_removedDuringDispatch.push_back(static_cast<CCTouchHandler*>(m_pStandardHandlers->objectAtIndex(i))->getDelegate());
        }
        return;
    }
    forceRemoveAllDelegates();
}

void CCTouchDispatcher::setPriority(int nPriority, CCTouchDelegate* pDelegate)
{
    CCTouchHandler* pHandler = findHandler(pDelegate);
    // A missing delegate or an unchanged priority is left alone; otherwise the handler is rebuilt
    // at the new priority, keeping its kind and swallow flag.
    if (!pHandler || pHandler->getPriority() == nPriority)
    {
        return;
    }
    bool targeted = findHandler(m_pTargetedHandlers, pDelegate) != NULL;
    bool swallows = targeted && static_cast<CCTargetedTouchHandler*>(pHandler)->isSwallowsTouches();
    // During a dispatch both this removal and the re-add below are queued, and applyPending runs
    // them in that order.
    removeDelegate(pDelegate);
    if (targeted)
    {
        addTargetedDelegate(pDelegate, nPriority, swallows);
    }
    else
    {
        addStandardDelegate(pDelegate, nPriority);
    }
}

void CCTouchDispatcher::forgetObject(CCObject* pObject)
{
    // A dispatcher not yet initialised has no handlers to forget.
    if (!pObject || !m_pTargetedHandlers)
    {
        return;
    }
    CCArray* arrays[] = {m_pTargetedHandlers, m_pStandardHandlers};
    for (CCArray* array : arrays)
    {
        for (unsigned int i = 0; i < array->count(); ++i)
        {
            CCTouchHandler* pHandler = static_cast<CCTouchHandler*>(array->objectAtIndex(i));
            if (pHandler->getDelegateObject() == pObject)
            {
                pHandler->forgetDelegate();
                // The flag makes applyPending sweep out handlers whose delegate reads NULL once
                // the dispatch ends.
                m_bHasForgotten = true;
            }
        }
    }
    for (size_t i = 0; i < m_pending.size(); ++i)
    {
        // applyPending adds a queued handler only while its delegate is non-NULL, so this cancels
        // a pending addition for the object.
        if (m_pending[i].handler && m_pending[i].handler->getDelegateObject() == pObject)
        {
            m_pending[i].handler->forgetDelegate();
        }
    }
    // Outside a dispatch the forgotten handlers are removed at once; inside one, removal waits so
    // the running loops keep their indexes.
    if (m_nLocked == 0)
    {
        removeForgottenHandlers(m_pTargetedHandlers);
        removeForgottenHandlers(m_pStandardHandlers);
        m_bHasForgotten = false;
    }
}

void CCTouchDispatcher::removeForgottenHandlers(CCArray* pArray)
{
    // Walks backwards so each removal leaves the unvisited indexes unchanged.
    for (unsigned int i = pArray->count(); i > 0; --i)
    {
        if (!static_cast<CCTouchHandler*>(pArray->objectAtIndex(i - 1))->getDelegate())
        {
            pArray->removeObjectAtIndex(i - 1);
        }
    }
}

bool CCTouchDispatcher::isRemovedDuringDispatch(CCTouchDelegate* pDelegate)
{
    if (!pDelegate)
    {
        return true;   // forgotten: its object is gone
    }
    // The empty check skips the search in the common case of no removals.
    return !m_removedDuringDispatch.empty() &&
           std::find(m_removedDuringDispatch.begin(), m_removedDuringDispatch.end(), pDelegate) !=
               m_removedDuringDispatch.end();
}

void CCTouchDispatcher::applyPending()
{
    // Forgotten handlers are swept before the queued operations can add new entries to the arrays.
    if (m_bHasForgotten)
    {
        removeForgottenHandlers(m_pTargetedHandlers);
        removeForgottenHandlers(m_pStandardHandlers);
        m_bHasForgotten = false;
    }
    std::vector<PendingOp> ops;
    ops.swap(m_pending);
    // The queue is swapped out so it starts empty again, and the skip list is cleared because the
    // dispatch that needed it is over.
    m_removedDuringDispatch.clear();
    for (size_t i = 0; i < ops.size(); ++i)
    {
        PendingOp& op = ops[i];
        if (op.removeAll)
        {
            forceRemoveAllDelegates();
        }
        else if (op.handler)
        {
            // A handler whose delegate was forgotten while queued is not added, but its queue
            // retain is still released.
            if (op.handler->getDelegate())
            {
                forceAddHandler(op.handler, op.targeted ? m_pTargetedHandlers : m_pStandardHandlers);
            }
            op.handler->release();
        }
        else
        {
            forceRemoveDelegate(op.delegate);
        }
    }
}

void CCTouchDispatcher::touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex)
{
    // A null set or an unknown phase returns before the lock is taken.
    if (!pTouches || uIndex >= ccTouchMax)
    {
        return;
    }
    // A counter rather than a flag, so a delegate that triggers a nested dispatch does not unlock
    // the outer one; queued changes wait for the outermost.
    ++m_nLocked;
    // Keep the handlers alive through the dispatch even if removed meanwhile.
    m_pTargetedHandlers->retain();
    m_pStandardHandlers->retain();

    // The caller owns this copy, released below; swallowed touches are removed from it so standard
    // handlers get only the rest.
    CCSet* pMutableTouches = pTouches->mutableCopy();

    if (m_pTargetedHandlers->count() > 0)
    {
        for (CCSetIterator setIter = pTouches->begin(); setIter != pTouches->end(); ++setIter)
        {
            CCTouch* pTouch = static_cast<CCTouch*>(*setIter);
            // Changes made through the add, remove and forget methods during the dispatch are
            // deferred, so the indexes here hold still.
            for (unsigned int i = 0; i < m_pTargetedHandlers->count(); ++i)
            {
                CCTargetedTouchHandler* pHandler =
                    static_cast<CCTargetedTouchHandler*>(m_pTargetedHandlers->objectAtIndex(i));
                CCTouchDelegate* pDelegate = pHandler->getDelegate();
                if (isRemovedDuringDispatch(pDelegate))
                {
                    continue;
                }
                bool bClaimed = false;
                if (uIndex == CCTOUCHBEGAN)
                {
                    // Returning true claims the touch, and only claimed touches reach this
                    // delegate's moved, ended and cancelled callbacks.
                    bClaimed = pDelegate->ccTouchBegan(pTouch, pEvent);
                    if (bClaimed)
                    {
                        pHandler->getClaimedTouches()->addObject(pTouch);
                    }
                }
                else if (pHandler->getClaimedTouches()->containsObject(pTouch))
                {
                    bClaimed = true;
                    switch (uIndex)
                    {
                    case CCTOUCHMOVED:
                        pDelegate->ccTouchMoved(pTouch, pEvent);
                        break;
                    case CCTOUCHENDED:
                        // The claim is dropped before the callback, so a finished touch is no
                        // longer held by the handler.
                        pHandler->getClaimedTouches()->removeObject(pTouch);
                        pDelegate->ccTouchEnded(pTouch, pEvent);
                        break;
                    case CCTOUCHCANCELLED:
                        pHandler->getClaimedTouches()->removeObject(pTouch);
                        pDelegate->ccTouchCancelled(pTouch, pEvent);
                        break;
                    }
                }
                // A swallowing handler that claims a touch ends the walk for it: with targeted
                // handlers at priorities -1 and 0 where -1 swallows and claims, the handler at 0
                // and all standard handlers never see that touch.
                if (bClaimed && pHandler->isSwallowsTouches())
                {
                    pMutableTouches->removeObject(pTouch);
                    break;
                }
            }
        }
    }

    // Standard handlers run only when some touch was not swallowed, and each receives the whole
    // remaining set at once.
    if (m_pStandardHandlers->count() > 0 && pMutableTouches->count() > 0)
    {
        for (unsigned int i = 0; i < m_pStandardHandlers->count(); ++i)
        {
            CCTouchHandler* pHandler = static_cast<CCTouchHandler*>(m_pStandardHandlers->objectAtIndex(i));
            CCTouchDelegate* pDelegate = pHandler->getDelegate();
            if (isRemovedDuringDispatch(pDelegate))
            {
                continue;
            }
            switch (uIndex)
            {
            case CCTOUCHBEGAN:
                pDelegate->ccTouchesBegan(pMutableTouches, pEvent);
                break;
            case CCTOUCHMOVED:
                pDelegate->ccTouchesMoved(pMutableTouches, pEvent);
                break;
            case CCTOUCHENDED:
                pDelegate->ccTouchesEnded(pMutableTouches, pEvent);
                break;
            case CCTOUCHCANCELLED:
                pDelegate->ccTouchesCancelled(pMutableTouches, pEvent);
                break;
            }
        }
    }

    pMutableTouches->release();
    // The arrays retained above are remembered so the matching releases reach them even if the
    // members are reassigned meanwhile.
    CCArray* targeted = m_pTargetedHandlers;
    CCArray* standard = m_pStandardHandlers;
    --m_nLocked;
    if (m_nLocked == 0)
    {
        // Runs while the arrays are still retained, so removals applied here cannot free an array
        // in use.
        applyPending();
    }
    targeted->release();
    standard->release();
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* pEvent)
{
    // When m_bDispatchEvents is false the event is dropped entirely, and targeted handlers keep
    // any claims they already had.
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHBEGAN);
    }
}

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* pEvent)
{
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHMOVED);
    }
}

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* pEvent)
{
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHENDED);
    }
}

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* pEvent)
{
    if (m_bDispatchEvents)
    {
        this->touches(touches, pEvent, CCTOUCHCANCELLED);
    }
}

NS_CC_END
