#ifndef __CC_OBJECT_H__
#define __CC_OBJECT_H__

#include "CCCommon.h"

NS_CC_BEGIN

class CCZone;
class CCObject;
class CCNode;
class CCEvent;

class CC_DLL CCZone
{
public:
    explicit CCZone(CCObject* pObject = NULL) : m_pCopyObject(pObject) {}
    CCObject* m_pCopyObject;
};

class CC_DLL CCCopying
{
public:
    virtual ~CCCopying() {}
    virtual CCObject* copyWithZone(CCZone* pZone);
};

/**
 * Reference-counted base of every engine object. A new object holds one
 * reference; release() deletes it when the count reaches zero; autorelease()
 * hands one reference to the current pool, which gives it back when the pool
 * is drained (once per frame by the director).
 */
class CC_DLL CCObject : public CCCopying
{
public:
    unsigned int m_uID;   // unique per process
    int m_nLuaID;         // id in the script engine, 0 when none
protected:
    unsigned int m_uReference;
    unsigned int m_uAutoReleaseCount;
public:
    CCObject();
    virtual ~CCObject();

    void release();
    void retain();
    CCObject* autorelease();
    CCObject* copy();
    bool isSingleReference() const;
    unsigned int retainCount() const;
    virtual bool isEqual(const CCObject* pObject);

    virtual void update(float dt) { CC_UNUSED_PARAM(dt); }

    friend class CCAutoreleasePool;
private:
    CCObject(const CCObject&);
    CCObject& operator=(const CCObject&);
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
typedef void (CCObject::*SEL_EventHandler)(CCEvent*);
typedef int (CCObject::*SEL_Compare)(CCObject*);

#define schedule_selector(_SELECTOR) (::cocos2d::SEL_SCHEDULE)(&_SELECTOR)
#define callfunc_selector(_SELECTOR) (::cocos2d::SEL_CallFunc)(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) (::cocos2d::SEL_CallFuncN)(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) (::cocos2d::SEL_CallFuncND)(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) (::cocos2d::SEL_CallFuncO)(&_SELECTOR)
#define menu_selector(_SELECTOR) (::cocos2d::SEL_MenuHandler)(&_SELECTOR)
#define event_selector(_SELECTOR) (::cocos2d::SEL_EventHandler)(&_SELECTOR)
#define compare_selector(_SELECTOR) (::cocos2d::SEL_Compare)(&_SELECTOR)

NS_CC_END

#endif // __CC_OBJECT_H__
