/*
 * Keeps objects alive until a pool drains them. Each autorelease entry stores one reference and
 * raises the object's m_uAutoReleaseCount, and clear() gives those references back. CCPoolManager
 * keeps a stack of pools: new entries go to the top pool, and the bottom pool is created with the
 * manager and is only drained by pop(). The shared manager is built on first use and rebuilt on
 * the next call after purgePoolManager.
 */
#include "CCAutoreleasePool.h"

#include <algorithm>

NS_CC_BEGIN

CCAutoreleasePool::CCAutoreleasePool()
{
}

CCAutoreleasePool::~CCAutoreleasePool()
{
    clear();
}

void CCAutoreleasePool::addObject(CCObject* pObject)
{
    m_objects.push_back(pObject);
    ++pObject->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* pObject)
{
    size_t before = m_objects.size();
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), pObject), m_objects.end());
    unsigned int removed = static_cast<unsigned int>(before - m_objects.size());
    // The count drops by the number of entries removed, so an object listed twice drops by 2. The
    // min stops the counter from wrapping below zero if it was already lower than that number.
    pObject->m_uAutoReleaseCount -= std::min(removed, pObject->m_uAutoReleaseCount);
}

void CCAutoreleasePool::clear()
{
    // Releasing may delete objects whose destructors autorelease others: keep
    // draining until the pool stays empty.
    while (!m_objects.empty())
    {
        std::vector<CCObject*> batch;
        // Swapping the entries out to the batch means that releases which autorelease further
        // objects add them to a fresh m_objects, and the outer loop then drains that too.
        batch.swap(m_objects);
        for (size_t i = 0; i < batch.size(); ++i)
        {
            CCObject* obj = batch[i];
            // Each entry holds one reference, so no entry can be deleted
            // before its own release here.
            --obj->m_uAutoReleaseCount;
            obj->release();
        }
    }
}

static CCPoolManager* s_pPoolManager = NULL;

CCPoolManager* CCPoolManager::sharedPoolManager()
{
    if (!s_pPoolManager)
    {
        s_pPoolManager = new CCPoolManager();
    }
    return s_pPoolManager;
}

void CCPoolManager::purgePoolManager()
{
    CC_SAFE_DELETE(s_pPoolManager);
}

CCPoolManager::CCPoolManager()
{
    push();
}

CCPoolManager::~CCPoolManager()
{
    // Every pool is drained from the top down before any pool is released.
    finalize();
    // Pools are deleted from the top; a drain may autorelease into lower pools.
    while (!m_pools.empty())
    {
        CCAutoreleasePool* pool = m_pools.back();
        pool->clear();
        m_pools.pop_back();
        pool->release();
    }
}

void CCPoolManager::finalize()
{
    for (size_t i = m_pools.size(); i > 0; --i)
    {
        m_pools[i - 1]->clear();
    }
}

void CCPoolManager::push()
{
    m_pools.push_back(new CCAutoreleasePool());
}

void CCPoolManager::pop()
{
    if (m_pools.empty())
    {
        return;
    }
    // pop() keeps the base pool, so the stack only becomes empty in the destructor.
    if (m_pools.size() > 1)
    {
        CCAutoreleasePool* pool = m_pools.back();
        pool->clear();
        m_pools.pop_back();
        pool->release();
    }
    else
    {
        // The base pool stays; it is only drained.
        m_pools.back()->clear();
    }
}

void CCPoolManager::removeObject(CCObject* pObject)
{
    for (size_t i = 0; i < m_pools.size(); ++i)
    {
        m_pools[i]->removeObject(pObject);
    }
}

void CCPoolManager::addObject(CCObject* pObject)
{
    // An empty stack gets a fresh pool, so the object is always held by some pool.
    if (m_pools.empty())
    {
        push();
    }
    m_pools.back()->addObject(pObject);
}

CCAutoreleasePool* CCPoolManager::getCurReleasePool()
{
    if (m_pools.empty())
    {
        push();
    }
    return m_pools.back();
}

unsigned int CCPoolManager::pendingCount() const
{
    unsigned int n = 0;
    for (size_t i = 0; i < m_pools.size(); ++i)
    {
        n += m_pools[i]->count();
    }
    return n;
}

NS_CC_END
