/*
 * Keeps delegates in registration order with a parallel list of their CCObject views, retaining
 * each one. While a key is dispatched the lock is set: additions and removals are queued in
 * m_pending and applied in order when the dispatch ends, and removed delegates are listed so the
 * running dispatch skips them. forgetObject lets an object being destroyed drop out at once
 * without a release, including from the queue and from the dispatch snapshot.
 */
#include "CCKeypadDispatcher.h"

#include <algorithm>

NS_CC_BEGIN

static void retainDelegate(CCKeypadDelegate* pDelegate)
{
    // A delegate that is not a CCObject is neither retained nor released.
    if (CCObject* obj = dynamic_cast<CCObject*>(pDelegate))
    {
        obj->retain();
    }
}

static void releaseDelegate(CCKeypadDelegate* pDelegate)
{
    if (CCObject* obj = dynamic_cast<CCObject*>(pDelegate))
    {
        obj->release();
    }
}

CCKeypadDispatcher::CCKeypadDispatcher() : m_bLocked(false) {}

CCKeypadDispatcher::~CCKeypadDispatcher()
{
    // Queued additions hold their own retain, released here because they were never applied.
    for (size_t i = 0; i < m_pending.size(); ++i)
    {
        if (m_pending[i].add)
        {
            releaseDelegate(m_pending[i].delegate);
        }
    }
    // The list is moved out and both lists emptied before releasing, so a delegate destroyed by
    // its release finds nothing left to forget.
    std::vector<CCKeypadDelegate*> delegates;
    delegates.swap(m_delegates);
    m_objects.clear();
    for (size_t i = 0; i < delegates.size(); ++i)
    {
        releaseDelegate(delegates[i]);
    }
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* pDelegate)
{
    if (!pDelegate)
    {
        return;
    }
    if (m_bLocked)
    {
        // This extra reference keeps the delegate alive while queued and is released once the
        // addition has been applied.
        retainDelegate(pDelegate);
        PendingOp op = {pDelegate, dynamic_cast<CCObject*>(pDelegate), true};
        m_pending.push_back(op);
        return;
    }
    forceAddDelegate(pDelegate);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* pDelegate)
{
    if (!pDelegate)
    {
        return;
    }
    if (m_bLocked)
    {
        PendingOp op = {pDelegate, dynamic_cast<CCObject*>(pDelegate), false};
        m_pending.push_back(op);
        // Listed so the rest of the current dispatch skips it, although it stays in m_delegates
        // until the dispatch ends.
        m_removedDuringDispatch.push_back(pDelegate);
        return;
    }
    forceRemoveDelegate(pDelegate);
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* pDelegate)
{
    // Duplicates are ignored, so a delegate is registered at most once.
    if (!pDelegate || std::find(m_delegates.begin(), m_delegates.end(), pDelegate) != m_delegates.end())
    {
        return;
    }
    retainDelegate(pDelegate);
    m_delegates.push_back(pDelegate);
    m_objects.push_back(dynamic_cast<CCObject*>(pDelegate));
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* pDelegate)
{
    std::vector<CCKeypadDelegate*>::iterator it = std::find(m_delegates.begin(), m_delegates.end(), pDelegate);
    if (it != m_delegates.end())
    {
        // The object is erased at the same index so the two lists stay aligned.
        m_objects.erase(m_objects.begin() + (it - m_delegates.begin()));
        m_delegates.erase(it);
        releaseDelegate(pDelegate);
    }
}

void CCKeypadDispatcher::forgetObject(CCObject* pObject)
{
    if (!pObject)
    {
        return;
    }
    // Walks backwards so erasing an entry does not skip the next one.
    for (size_t i = m_objects.size(); i > 0; --i)
    {
        if (m_objects[i - 1] == pObject)
        {
            if (m_bLocked)
            {
                // Skipped for the rest of the dispatch; dropped at its end.
                m_removedDuringDispatch.push_back(m_delegates[i - 1]);
            }
            m_objects.erase(m_objects.begin() + static_cast<long>(i - 1));
            m_delegates.erase(m_delegates.begin() + static_cast<long>(i - 1));
        }
    }
    for (size_t i = m_pending.size(); i > 0; --i)
    {
        if (m_pending[i - 1].object == pObject)
        {
            m_pending.erase(m_pending.begin() + static_cast<long>(i - 1));
        }
    }
    // Snapshot entries are set to NULL instead of erased, so the running loop keeps its indexes
    // and the final CC_SAFE_RELEASE skips them.
    for (size_t i = 0; i < m_dispatchObjects.size(); ++i)
    {
        if (m_dispatchObjects[i] == pObject)
        {
            m_dispatchObjects[i] = NULL;
            m_dispatchDelegates[i] = NULL;
        }
    }
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType nMsgType)
{
    // A key arriving during another dispatch is dropped and reports false.
    if (m_bLocked)
    {
        return false;
    }
    m_bLocked = true;
    // Work on a copy that keeps the delegates alive; forgetObject() clears
    // entries of objects destroyed meanwhile.
    m_dispatchDelegates = m_delegates;
    m_dispatchObjects = m_objects;
    for (size_t i = 0; i < m_dispatchObjects.size(); ++i)
    {
        CC_SAFE_RETAIN(m_dispatchObjects[i]);
    }
    // True when any delegate was registered at the start, even if every one is then skipped.
    bool delivered = !m_dispatchDelegates.empty();
    for (size_t i = 0; i < m_dispatchDelegates.size(); ++i)
    {
        CCKeypadDelegate* pDelegate = m_dispatchDelegates[i];
        if (!pDelegate || std::find(m_removedDuringDispatch.begin(), m_removedDuringDispatch.end(), pDelegate) !=
                              m_removedDuringDispatch.end())
        {
            continue;
        }
        switch (nMsgType)
        {
        case kTypeBackClicked:
            pDelegate->keyBackClicked();
            break;
        case kTypeMenuClicked:
            pDelegate->keyMenuClicked();
            break;
        default:
            break;
        }
    }
    // The lock is cleared first, so any add or remove triggered while the queue is applied goes
    // straight to the lists.
    m_bLocked = false;
    std::vector<PendingOp> ops;
    ops.swap(m_pending);
    m_removedDuringDispatch.clear();
    for (size_t i = 0; i < ops.size(); ++i)
    {
        if (ops[i].add)
        {
            forceAddDelegate(ops[i].delegate);
            // Drops the retain taken when the addition was queued; forceAddDelegate took its own
            // if the delegate was new.
            releaseDelegate(ops[i].delegate);
        }
        else
        {
            forceRemoveDelegate(ops[i].delegate);
        }
    }
    std::vector<CCObject*> objects;
    // Snapshot retains are released last, after the queued operations, so no delegate is destroyed
    // while the lists are being updated.
    objects.swap(m_dispatchObjects);
    m_dispatchDelegates.clear();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        CC_SAFE_RELEASE(objects[i]);
    }
    return delivered;
}

NS_CC_END
