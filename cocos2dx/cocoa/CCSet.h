/*
 * Declares CCSet, a CCObject holding other CCObjects ordered by pointer value, each kept retained
 * while it is a member.
 */
#ifndef __CC_SET_H__
#define __CC_SET_H__

#include "CCObject.h"
#include <set>

NS_CC_BEGIN

typedef std::set<CCObject*>::iterator CCSetIterator;

/** An unordered set of retained objects. */
class CC_DLL CCSet : public CCObject
{
public:
    CCSet();
    CCSet(const CCSet& rSetObject);
    ~CCSet();

    static CCSet* create();

    CCSet* copy();
    CCSet* mutableCopy();
    int count();
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void removeAllObjects();
    bool containsObject(CCObject* pObject);
    CCSetIterator begin();
    CCSetIterator end();
    CCObject* anyObject();
private:
    // Every pointer here carries one retain owned by this set.
    std::set<CCObject*> m_set;
};

NS_CC_END

#endif // __CC_SET_H__
