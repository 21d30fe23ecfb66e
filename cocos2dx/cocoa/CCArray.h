#ifndef __CC_ARRAY_H__
#define __CC_ARRAY_H__

#include "CCObject.h"
#include <string>
#include <vector>

/** Iterates an array front to back; the count is re-read on every step, so removals never read past the end. */
#define CCARRAY_FOREACH(__array__, __object__) \
    if ((__array__) && (__array__)->count() > 0) \
        for (unsigned int __cc_idx__ = 0; \
             __cc_idx__ < (__array__)->count() && (((__object__) = (__array__)->objectAtIndex(__cc_idx__)) != NULL || true); \
             ++__cc_idx__)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__) \
    if ((__array__) && (__array__)->count() > 0) \
        for (unsigned int __cc_ridx__ = (__array__)->count(); \
             __cc_ridx__ > 0 && __cc_ridx__ <= (__array__)->count() && \
             (((__object__) = (__array__)->objectAtIndex(__cc_ridx__ - 1)) != NULL || true); \
             --__cc_ridx__)

NS_CC_BEGIN

/** An ordered array of retained objects. Indices out of range are reported and ignored. */
class CC_DLL CCArray : public CCObject
{
public:
    CCArray();
    explicit CCArray(unsigned int capacity);
    ~CCArray();

    static CCArray* create();
    /** A NULL-terminated list of objects. */
    static CCArray* create(CCObject* pObject, ...) __attribute__((sentinel));
    static CCArray* createWithObject(CCObject* pObject);
    static CCArray* createWithCapacity(unsigned int capacity);
    static CCArray* createWithArray(CCArray* otherArray);
    static CCArray* createWithContentsOfFile(const char* pFileName);
    static CCArray* createWithContentsOfFileThreadSafe(const char* pFileName);

    bool init();
    bool initWithObject(CCObject* pObject);
    bool initWithObjects(CCObject* pObject, ...) __attribute__((sentinel));
    bool initWithCapacity(unsigned int capacity);
    bool initWithArray(CCArray* otherArray);

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    unsigned int capacity() const { return static_cast<unsigned int>(m_data.capacity()); }
    /** UINT_MAX when absent. */
    unsigned int indexOfObject(CCObject* object) const;
    /** NULL when the index is out of range. */
    CCObject* objectAtIndex(unsigned int index) const;
    CCObject* lastObject() const;
    CCObject* randomObject() const;
    bool containsObject(CCObject* object) const;
    bool isEqualToArray(CCArray* pOtherArray);

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* otherArray);
    void insertObject(CCObject* object, unsigned int index);

    void removeLastObject(bool bReleaseObj = true);
    void removeObject(CCObject* object, bool bReleaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true);
    void removeObjectsInArray(CCArray* otherArray);
    void removeAllObjects();
    void fastRemoveObject(CCObject* object);
    void fastRemoveObjectAtIndex(unsigned int index);

    void exchangeObject(CCObject* object1, CCObject* object2);
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    void replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject = true);
    void reverseObjects();
    void reduceMemoryFootprint();

    virtual CCObject* copyWithZone(CCZone* pZone);

    /** Direct access for sorting in place; callers keep the references balanced. */
    std::vector<CCObject*>& rawData() { return m_data; }
private:
    std::vector<CCObject*> m_data;
};

NS_CC_END

#endif // __CC_ARRAY_H__
