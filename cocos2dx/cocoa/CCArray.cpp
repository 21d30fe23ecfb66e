/*
 * Implements CCArray, an ordered list of object pointers held in a vector with one retain per
 * slot, so an object stored twice is retained twice. Adding and inserting retain; removals release
 * when their flag asks, while removeAllObjects, fastRemoveObjectAtIndex and the destructor always
 * release. Lookups compare pointers and report a missing object as UINT_MAX. Out-of-range indexes
 * and NULL objects trip CCAssert and otherwise leave the array unchanged.
 */
#include "CCArray.h"
#include "CCFileUtils.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdlib>

NS_CC_BEGIN

CCArray::CCArray() {}

CCArray::CCArray(unsigned int capacity)
{
    initWithCapacity(capacity);
}

CCArray::~CCArray()
{
    removeAllObjects();
}

// The result is autoreleased, and the other create functions build on it, so a caller that keeps
// an array must retain it.
CCArray* CCArray::create()
{
    CCArray* pArray = new CCArray();
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithObject(CCObject* pObject)
{
    CCArray* pArray = create();
    pArray->addObject(pObject);
    return pArray;
}

// The argument list must end with NULL, since va_arg reads until it gets one; a NULL first
// argument gives an empty array.
CCArray* CCArray::create(CCObject* pObject, ...)
{
    CCArray* pArray = create();
    if (pObject)
    {
        pArray->addObject(pObject);
        va_list args;
        va_start(args, pObject);
        CCObject* i = va_arg(args, CCObject*);
        while (i)
        {
            pArray->addObject(i);
            i = va_arg(args, CCObject*);
        }
        va_end(args);
    }
    return pArray;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity)
{
    CCArray* pArray = create();
    pArray->initWithCapacity(capacity);
    return pArray;
}

CCArray* CCArray::createWithArray(CCArray* otherArray)
{
    CCArray* pArray = create();
    pArray->addObjectsFromArray(otherArray);
    return pArray;
}

CCArray* CCArray::createWithContentsOfFile(const char* pFileName)
{
    CCArray* pRet = createWithContentsOfFileThreadSafe(pFileName);
    if (pRet)
    {
        pRet->autorelease();
    }
    return pRet;
}

// Unlike createWithContentsOfFile, the result is not autoreleased, so the caller owns it; a NULL
// name returns NULL.
CCArray* CCArray::createWithContentsOfFileThreadSafe(const char* pFileName)
{
    if (!pFileName)
    {
        return NULL;
    }
    return CCFileUtils::sharedFileUtils()->createCCArrayWithContentsOfFile(pFileName);
}

bool CCArray::init()
{
    return true;
}

// A NULL object trips the assertion in addObject and returns false with the array left empty.
bool CCArray::initWithObject(CCObject* pObject)
{
    removeAllObjects();
    addObject(pObject);
    return pObject != NULL;
}

bool CCArray::initWithObjects(CCObject* pObject, ...)
{
    removeAllObjects();
    if (!pObject)
    {
        return false;
    }
    addObject(pObject);
    va_list args;
    va_start(args, pObject);
    CCObject* i = va_arg(args, CCObject*);
    while (i)
    {
        addObject(i);
        i = va_arg(args, CCObject*);
    }
    va_end(args);
    return true;
}

bool CCArray::initWithCapacity(unsigned int capacity)
{
    removeAllObjects();
    // Reserve what is asked within reason; the vector grows on demand anyway.
    m_data.reserve(std::min(capacity, 1u << 16));
    return true;
}

bool CCArray::initWithArray(CCArray* otherArray)
{
    removeAllObjects();
    addObjectsFromArray(otherArray);
    return true;
}

// Linear scan by pointer identity that returns the first match.
unsigned int CCArray::indexOfObject(CCObject* object) const
{
    for (size_t i = 0; i < m_data.size(); ++i)
    {
        if (m_data[i] == object)
        {
            return static_cast<unsigned int>(i);
        }
    }
    return UINT_MAX;
}

CCObject* CCArray::objectAtIndex(unsigned int index) const
{
    if (index >= m_data.size())
    {
        CCAssert(false, "CCArray::objectAtIndex index out of range");
        return NULL;
    }
    return m_data[index];
}

CCObject* CCArray::lastObject() const
{
    return m_data.empty() ? NULL : m_data.back();
}

CCObject* CCArray::randomObject() const
{
    if (m_data.empty())
    {
        return NULL;
    }
    // Uses std::rand, so the pick follows whatever seed srand last set.
    return m_data[static_cast<size_t>(std::rand()) % m_data.size()];
}

bool CCArray::containsObject(CCObject* object) const
{
    return indexOfObject(object) != UINT_MAX;
}

// Elements are compared pairwise by isEqual in order, so [A, B] and [B, A] differ; a NULL other
// array is unequal.
bool CCArray::isEqualToArray(CCArray* pOtherArray)
{
    if (!pOtherArray || pOtherArray->count() != count())
    {
        return false;
    }
    for (unsigned int i = 0; i < count(); ++i)
    {
        if (!objectAtIndex(i)->isEqual(pOtherArray->objectAtIndex(i)))
        {
            return false;
        }
    }
    return true;
}

void CCArray::addObject(CCObject* object)
{
    if (!object)
    {
        CCAssert(false, "CCArray::addObject: object is NULL");
        return;
    }
    object->retain();
    m_data.push_back(object);
}

void CCArray::addObjectsFromArray(CCArray* otherArray)
{
    // Adding an array to itself walks a snapshot so the loop does not chase its own growth: [A, B]
    // becomes [A, B, A, B], each object retained once more.
    if (!otherArray || otherArray == this)
    {
        if (otherArray == this)
        {
            std::vector<CCObject*> copy = m_data;
            for (size_t i = 0; i < copy.size(); ++i)
            {
                addObject(copy[i]);
            }
        }
        return;
    }
    for (unsigned int i = 0; i < otherArray->count(); ++i)
    {
        addObject(otherArray->objectAtIndex(i));
    }
}

void CCArray::insertObject(CCObject* object, unsigned int index)
{
    if (!object)
    {
        CCAssert(false, "CCArray::insertObject: object is NULL");
        return;
    }
    // index may equal the count, which appends: with three items, index 3 puts the object last.
    if (index > m_data.size())
    {
        CCAssert(false, "CCArray::insertObject: index out of range");
        return;
    }
    object->retain();
    m_data.insert(m_data.begin() + index, object);
}

void CCArray::removeLastObject(bool bReleaseObj)
{
    if (m_data.empty())
    {
        return;
    }
    CCObject* obj = m_data.back();
    m_data.pop_back();
    if (bReleaseObj)
    {
        obj->release();
    }
}

void CCArray::removeObject(CCObject* object, bool bReleaseObj)
{
    unsigned int index = indexOfObject(object);
    if (index != UINT_MAX)
    {
        removeObjectAtIndex(index, bReleaseObj);
    }
}

void CCArray::removeObjectAtIndex(unsigned int index, bool bReleaseObj)
{
    if (index >= m_data.size())
    {
        CCAssert(false, "CCArray::removeObjectAtIndex index out of range");
        return;
    }
    CCObject* obj = m_data[index];
    m_data.erase(m_data.begin() + index);
    if (bReleaseObj)
    {
        obj->release();
    }
}

void CCArray::removeObjectsInArray(CCArray* otherArray)
{
    if (!otherArray)
    {
        return;
    }
    // Works on a copy of the other list, so removing an array's contents from itself still visits
    // every entry; each entry removes only its first match.
    std::vector<CCObject*> others = otherArray->m_data;
    for (size_t i = 0; i < others.size(); ++i)
    {
        removeObject(others[i]);
    }
}

void CCArray::removeAllObjects()
{
    std::vector<CCObject*> old;
    // The vector is emptied before any release runs, so an object whose release reaches back into
    // this array finds it already empty.
    old.swap(m_data);
    for (size_t i = 0; i < old.size(); ++i)
    {
        old[i]->release();
    }
}

void CCArray::fastRemoveObject(CCObject* object)
{
    unsigned int index = indexOfObject(object);
    if (index != UINT_MAX)
    {
        fastRemoveObjectAtIndex(index);
    }
}

void CCArray::fastRemoveObjectAtIndex(unsigned int index)
{
    if (index >= m_data.size())
    {
        CCAssert(false, "CCArray::fastRemoveObjectAtIndex index out of range");
        return;
    }
    CCObject* obj = m_data[index];
    // Fills the hole with the last element instead of shifting, so order is lost: removing index 1
    // from [A, B, C, D] leaves [A, D, C].
    m_data[index] = m_data.back();
    m_data.pop_back();
    obj->release();
}

void CCArray::exchangeObject(CCObject* object1, CCObject* object2)
{
    // Uses the first occurrence of each object; if either is missing, nothing changes.
    unsigned int index1 = indexOfObject(object1);
    unsigned int index2 = indexOfObject(object2);
    if (index1 == UINT_MAX || index2 == UINT_MAX)
    {
        return;
    }
    exchangeObjectAtIndex(index1, index2);
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2)
{
    if (index1 >= m_data.size() || index2 >= m_data.size())
    {
        CCAssert(false, "CCArray::exchangeObjectAtIndex index out of range");
        return;
    }
    std::swap(m_data[index1], m_data[index2]);
}

void CCArray::replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject)
{
    if (!pObject || uIndex >= m_data.size())
    {
        CCAssert(false, "CCArray::replaceObjectAtIndex bad argument");
        return;
    }
    // Retaining the new object before releasing the old one means replacing an object with itself
    // never drops its count to zero in between.
    pObject->retain();
    CCObject* old = m_data[uIndex];
    m_data[uIndex] = pObject;
    if (bReleaseObject)
    {
        old->release();
    }
}

void CCArray::reverseObjects()
{
    std::reverse(m_data.begin(), m_data.end());
}

void CCArray::reduceMemoryFootprint()
{
    m_data.shrink_to_fit();
}

// Each element is copied with copy(); the release after addObject balances the reference that
// copy() returned. Elements whose copy is NULL are skipped, and the new array is returned without
// autorelease for the caller to own.
CCObject* CCArray::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    CCArray* pArray = new CCArray();
    for (size_t i = 0; i < m_data.size(); ++i)
    {
        CCObject* obj = m_data[i]->copy();
        if (obj)
        {
            pArray->addObject(obj);
            obj->release();
        }
    }
    return pArray;
}

NS_CC_END
