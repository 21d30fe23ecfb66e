#include "CCKeypadDispatcher.h"

#include <algorithm>

NS_CC_BEGIN

static void retainDelegate(CCKeypadDelegate* pDelegate)
{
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
    for (size_t i = 0; i < m_pending.size(); ++i)
    {
        if (m_pending[i].add)
        {
            releaseDelegate(m_pending[i].delegate);
        }
    }
    std::vector<CCKeypadDelegate*> delegates;
    delegates.swap(m_delegates);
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
        retainDelegate(pDelegate);
        PendingOp op = {pDelegate, true};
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
        PendingOp op = {pDelegate, false};
        m_pending.push_back(op);
        m_removedDuringDispatch.push_back(pDelegate);
        return;
    }
    forceRemoveDelegate(pDelegate);
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* pDelegate)
{
    if (!pDelegate || std::find(m_delegates.begin(), m_delegates.end(), pDelegate) != m_delegates.end())
    {
        return;
    }
    retainDelegate(pDelegate);
    m_delegates.push_back(pDelegate);
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* pDelegate)
{
    std::vector<CCKeypadDelegate*>::iterator it = std::find(m_delegates.begin(), m_delegates.end(), pDelegate);
    if (it != m_delegates.end())
    {
        m_delegates.erase(it);
        releaseDelegate(pDelegate);
    }
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType nMsgType)
{
    if (m_bLocked)
    {
        return false;
    }
    m_bLocked = true;
    std::vector<CCKeypadDelegate*> delegates = m_delegates;
    for (size_t i = 0; i < delegates.size(); ++i)
    {
        retainDelegate(delegates[i]);
    }
    for (size_t i = 0; i < delegates.size(); ++i)
    {
        CCKeypadDelegate* pDelegate = delegates[i];
        if (std::find(m_removedDuringDispatch.begin(), m_removedDuringDispatch.end(), pDelegate) !=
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
    m_bLocked = false;
    std::vector<PendingOp> ops;
    ops.swap(m_pending);
    m_removedDuringDispatch.clear();
    for (size_t i = 0; i < ops.size(); ++i)
    {
        if (ops[i].add)
        {
            forceAddDelegate(ops[i].delegate);
            releaseDelegate(ops[i].delegate);
        }
        else
        {
            forceRemoveDelegate(ops[i].delegate);
        }
    }
    for (size_t i = 0; i < delegates.size(); ++i)
    {
        releaseDelegate(delegates[i]);
    }
    return !delegates.empty();
}

NS_CC_END
