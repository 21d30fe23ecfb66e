/*
 * Keeps a list of registrations, each a target, selector, name and optional sender filter, and
 * calls the matching selectors when a name is posted. One shared center is created on first use
 * and released by purgeNotificationCenter. addObserver refuses null arguments and a second
 * registration of the same target and name, and removal matches on target and name. Posting walks
 * a retained copy of the list and skips observers no longer in the live list, so callbacks may add
 * or remove registrations without disturbing the walk.
 */
#include "CCNotificationCenter.h"

#include <cstring>

NS_CC_BEGIN

static CCNotificationCenter* s_sharedNotifCenter = NULL;

// A null name is stored as an empty string, so getName never hands NULL to strcmp.
CCNotificationObserver::CCNotificationObserver(CCObject* target, SEL_CallFuncO selector, const char* name,
                                               CCObject* obj)
    : m_target(target), m_selector(selector), m_name(name ? name : ""), m_object(obj)
{
}

CCNotificationObserver::~CCNotificationObserver() {}

void CCNotificationObserver::performSelector(CCObject* obj)
{
    if (m_target && m_selector)
    {
        (m_target->*m_selector)(obj);
    }
}

CCNotificationCenter::CCNotificationCenter()
{
    m_observers = new CCArray();
}

CCNotificationCenter::~CCNotificationCenter()
{
    m_observers->release();
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter(void)
{
    if (!s_sharedNotifCenter)
    {
        s_sharedNotifCenter = new CCNotificationCenter();
    }
    return s_sharedNotifCenter;
}

void CCNotificationCenter::purgeNotificationCenter(void)
{
    CC_SAFE_RELEASE_NULL(s_sharedNotifCenter);
}

bool CCNotificationCenter::observerExisted(CCObject* target, const char* name)
{
    for (unsigned int i = 0; i < m_observers->count(); ++i)
    {
        CCNotificationObserver* observer = static_cast<CCNotificationObserver*>(m_observers->objectAtIndex(i));
        // Only addObserver calls this, after checking name is non-null, so strcmp gets two valid
        // strings.
        if (observer->getTarget() == target && std::strcmp(observer->getName(), name) == 0)
        {
            return true;
        }
    }
    return false;
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj)
{
    if (!target || !selector || !name)
    {
        return;
    }
    if (observerExisted(target, name))
    {
        return;
    }
    CCNotificationObserver* observer = new CCNotificationObserver(target, selector, name, obj);
    m_observers->addObject(observer);
    // The array took its own reference in addObject, so dropping the creation reference leaves the
    // array's reference keeping the observer alive.
    observer->release();
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name)
{
    if (!name)
    {
        return;
    }
    for (unsigned int i = 0; i < m_observers->count(); ++i)
    {
        CCNotificationObserver* observer = static_cast<CCNotificationObserver*>(m_observers->objectAtIndex(i));
        if (observer->getTarget() == target && std::strcmp(observer->getName(), name) == 0)
        {
            // Stops at the first match; addObserver keeps target and name pairs unique, so there
            // is at most one.
            m_observers->removeObjectAtIndex(i);
            return;
        }
    }
}

int CCNotificationCenter::removeAllObservers(CCObject* target)
{
    int removed = 0;
    // Walks backwards so erasing index i - 1 does not shift the entries still to visit.
    for (unsigned int i = m_observers->count(); i > 0; --i)
    {
        CCNotificationObserver* observer = static_cast<CCNotificationObserver*>(m_observers->objectAtIndex(i - 1));
        if (observer->getTarget() == target)
        {
            m_observers->removeObjectAtIndex(i - 1);
            ++removed;
        }
    }
    return removed;
}

void CCNotificationCenter::postNotification(const char* name, CCObject* object)
{
    if (!name)
    {
        return;
    }
    // Work on a copy: observers may add or remove registrations meanwhile.
    CCArray* copy = CCArray::createWithArray(m_observers);
    // createWithArray returns an autoreleased array; this retain holds it through the loop and the
    // release below ends it.
    copy->retain();
    for (unsigned int i = 0; i < copy->count(); ++i)
    {
        CCNotificationObserver* observer = static_cast<CCNotificationObserver*>(copy->objectAtIndex(i));
        if (std::strcmp(name, observer->getName()) != 0)
        {
            continue;
        }
        // An observer is skipped only when its filter and the posted object are both non-null and
        // differ: a filter A receives posts with A or NULL, but not with B.
        if (observer->getObject() != object && observer->getObject() != NULL && object != NULL)
        {
            continue;
        }
        if (!m_observers->containsObject(observer))
        {
            continue;   // removed by an earlier observer of this notification
        }
        observer->performSelector(object);
    }
    copy->release();
}

void CCNotificationCenter::postNotification(const char* name)
{
    // A NULL object passes every sender filter, so this reaches every observer of the name.
    postNotification(name, NULL);
}

NS_CC_END
