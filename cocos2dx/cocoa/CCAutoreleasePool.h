#ifndef __CC_AUTORELEASE_POOL_H__
#define __CC_AUTORELEASE_POOL_H__

#include "CCObject.h"
#include <vector>

NS_CC_BEGIN

/** Holds one reference per autorelease() call and gives them back in clear(). */
class CC_DLL CCAutoreleasePool : public CCObject
{
public:
    CCAutoreleasePool();
    ~CCAutoreleasePool();

    void addObject(CCObject* pObject);
    /** Forgets every entry of the object without releasing it (the object is being deleted). */
    void removeObject(CCObject* pObject);
    /** Releases every held reference; objects autoreleased meanwhile are drained too. */
    void clear();
    unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }
private:
    std::vector<CCObject*> m_objects;
};

/** The stack of pools; the director drains the top pool once per frame. */
class CC_DLL CCPoolManager
{
public:
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    CCPoolManager();
    ~CCPoolManager();

    void finalize();
    void push();
    void pop();
    void removeObject(CCObject* pObject);
    void addObject(CCObject* pObject);
    CCAutoreleasePool* getCurReleasePool();
    unsigned int pendingCount() const;
private:
    std::vector<CCAutoreleasePool*> m_pools;
};

NS_CC_END

#endif // __CC_AUTORELEASE_POOL_H__
