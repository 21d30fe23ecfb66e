/*
 * Keeps a std::set of object pointers ordered by address and holds one retain on each member.
 * Adding retains only a new member, removing releases only a present one, and destruction releases
 * them all.
 */
#include "CCSet.h"

NS_CC_BEGIN

CCSet::CCSet() {}

CCSet::CCSet(const CCSet& rSetObject) : CCObject()
{
    m_set = rSetObject.m_set;
    for (CCSetIterator it = m_set.begin(); it != m_set.end(); ++it)
    {
        (*it)->retain();
    }
}

CCSet::~CCSet()
{
    removeAllObjects();
}

CCSet* CCSet::create()
{
    CCSet* pRet = new CCSet();
    pRet->autorelease();
    return pRet;
}

CCSet* CCSet::copy()
{
    return new CCSet(*this);
}

CCSet* CCSet::mutableCopy()
{
    return copy();
}

int CCSet::count()
{
    return static_cast<int>(m_set.size());
}

void CCSet::addObject(CCObject* pObject)
{
    // insert reports false for a duplicate, so a repeated add never retains twice; NULL is
    // ignored.
    if (pObject && m_set.insert(pObject).second)
    {
        pObject->retain();
    }
}

void CCSet::removeObject(CCObject* pObject)
{
    if (m_set.erase(pObject) > 0)
    {
        pObject->release();
    }
}

void CCSet::removeAllObjects()
{
    std::set<CCObject*> old;
    // Swapping first leaves m_set empty while the releases run, even if a release deletes an
    // object that touches this set.
    old.swap(m_set);
    for (CCSetIterator it = old.begin(); it != old.end(); ++it)
    {
        (*it)->release();
    }
}

bool CCSet::containsObject(CCObject* pObject)
{
    return m_set.find(pObject) != m_set.end();
}

CCSetIterator CCSet::begin()
{
    return m_set.begin();
}

CCSetIterator CCSet::end()
{
    return m_set.end();
}

CCObject* CCSet::anyObject()
{
    // Returns the lowest-addressed member, or NULL when empty.
    return m_set.empty() ? NULL : *m_set.begin();
}

NS_CC_END
