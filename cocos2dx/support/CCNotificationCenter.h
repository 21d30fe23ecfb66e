#ifndef __CC_NOTIFICATION_CENTER_H__
#define __CC_NOTIFICATION_CENTER_H__

#include "CCObject.h"
#include "CCArray.h"

#include <string>

NS_CC_BEGIN

/** One registration: a target's selector for a notification name and an optional sender filter. */
class CC_DLL CCNotificationObserver : public CCObject
{
public:
    CCNotificationObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj);
    ~CCNotificationObserver();

    void performSelector(CCObject* obj);

    CCObject* getTarget() { return m_target; }
    SEL_CallFuncO getSelector() { return m_selector; }
    const char* getName() { return m_name.c_str(); }
    CCObject* getObject() { return m_object; }
private:
    CCObject* m_target;   // not retained: observers remove themselves
    SEL_CallFuncO m_selector;
    std::string m_name;
    CCObject* m_object;   // not retained
};

/**
 * Named notifications between objects. Adding the same target and name a
 * second time is ignored. Observers are called in order of registration; an
 * observer removed while a notification is posted is not called by it.
 */
class CC_DLL CCNotificationCenter : public CCObject
{
public:
    CCNotificationCenter();
    ~CCNotificationCenter();

    static CCNotificationCenter* sharedNotificationCenter(void);
    static void purgeNotificationCenter(void);

    void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj);
    void removeObserver(CCObject* target, const char* name);
    /** Removes every registration of the target; returns how many there were. */
    int removeAllObservers(CCObject* target);

    /** Calls every observer of the name whose sender filter is NULL or the object. */
    void postNotification(const char* name, CCObject* object);
    void postNotification(const char* name);

    unsigned int observerCount() const { return m_observers->count(); }
private:
    bool observerExisted(CCObject* target, const char* name);
    CCArray* m_observers;
};

NS_CC_END

#endif // __CC_NOTIFICATION_CENTER_H__
