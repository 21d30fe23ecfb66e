/*
 * Implements reference counting for every CCObject. Construction gives one reference and a
 * process-wide ID. retain and release move the count, and release deletes the object at zero.
 * autorelease lets the pool manager release it later, and the destructor detaches the object from
 * any pool that still lists it.
 */
#include "CCObject.h"
#include "CCAutoreleasePool.h"

#include <atomic>

NS_CC_BEGIN

CCObject* CCCopying::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    CCAssert(0, "copyWithZone is not implemented by this class");
    // If the assertion does not stop the program, a class without its own copyWithZone makes
    // copy() return NULL.
    return NULL;
}

CCObject::CCObject()
    : m_nLuaID(0)
    , m_uReference(1)
    , m_uAutoReleaseCount(0)
{
    // Objects may be made on a loader thread too.
    static std::atomic<unsigned int> uObjectCount(0);
    // Pre-increment makes the first ID 1, and the atomic counter keeps concurrent constructions
    // from sharing an ID.
    m_uID = ++uObjectCount;
}

CCObject::~CCObject()
{
    // An object deleted while a pool still lists it must not be released again.
    if (m_uAutoReleaseCount > 0)
    {
        CCPoolManager::sharedPoolManager()->removeObject(this);
    }
}

CCObject* CCObject::copy()
{
    return copyWithZone(NULL);
}

void CCObject::release()
{
    CCAssert(m_uReference > 0, "reference count should be greater than 0");
    // Stops a release on a zero count from wrapping the unsigned count to its maximum.
    if (m_uReference == 0)
    {
        return;
    }
    --m_uReference;
    if (m_uReference == 0)
    {
        delete this;
    }
}

void CCObject::retain()
{
    CCAssert(m_uReference > 0, "reference count should be greater than 0");
    ++m_uReference;
}

CCObject* CCObject::autorelease()
{
    // The count is unchanged; the pool takes over a reference the caller already holds.
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

bool CCObject::isSingleReference() const
{
    return m_uReference == 1;
}

unsigned int CCObject::retainCount() const
{
    return m_uReference;
}

bool CCObject::isEqual(const CCObject* pObject)
{
    return this == pObject;
}

NS_CC_END
