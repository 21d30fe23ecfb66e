/*
 * Maps either text keys or integer keys to retained objects. The first setObject fixes which kind
 * of key the dictionary uses, and keys of the other kind are ignored after that. Each entry is a
 * CCDictElement in a doubly linked list kept in insertion order. One hash map per key kind points
 * to those same elements for lookup. Setting, removing and clearing keep the maps and the list in
 * step, and each element holds one reference to its object, which is released when the element
 * goes.
 */
#include "CCDictionary.h"
#include "CCInteger.h"
#include "CCFileUtils.h"

#include <cstdlib>

NS_CC_BEGIN

CCDictElement::CCDictElement(const std::string& key, CCObject* pObject)
    : m_pNext(NULL), m_pPrev(NULL), m_strKey(key), m_iKey(0), m_pObject(pObject)
{
}

CCDictElement::CCDictElement(intptr_t iKey, CCObject* pObject)
    : m_pNext(NULL), m_pPrev(NULL), m_iKey(iKey), m_pObject(pObject)
{
}

CCDictElement::~CCDictElement() {}

CCDictionary::CCDictionary() : m_pElements(NULL), m_eDictType(kCCDictUnknown), m_pLast(NULL) {}

CCDictionary::~CCDictionary()
{
    removeAllObjects();
}

unsigned int CCDictionary::count()
{
    // A dictionary with no key kind yet reports the size of the text map, which is empty, so the
    // result is 0.
    return static_cast<unsigned int>(m_eDictType == kCCDictInt ? m_intMap.size() : m_strMap.size());
}

CCArray* CCDictionary::allKeys()
{
    CCArray* pArray = CCArray::create();
    // Keys come out in insertion order as new CCString or CCInteger objects; integer keys are
    // narrowed to int.
    for (CCDictElement* e = m_pElements; e; e = e->m_pNext)
    {
        if (m_eDictType == kCCDictInt)
        {
            pArray->addObject(CCInteger::create(static_cast<int>(e->m_iKey)));
        }
        else
        {
            pArray->addObject(CCString::create(e->m_strKey));
        }
    }
    return pArray;
}

CCArray* CCDictionary::allKeysForObject(CCObject* object)
{
    CCArray* pArray = CCArray::create();
    for (CCDictElement* e = m_pElements; e; e = e->m_pNext)
    {
        // Objects are compared by pointer, so one object stored under several keys yields all of
        // those keys.
        if (e->m_pObject != object)
        {
            continue;
        }
        if (m_eDictType == kCCDictInt)
        {
            pArray->addObject(CCInteger::create(static_cast<int>(e->m_iKey)));
        }
        else
        {
            pArray->addObject(CCString::create(e->m_strKey));
        }
    }
    return pArray;
}

CCObject* CCDictionary::objectForKey(const std::string& key)
{
    // A lookup with the wrong kind of key, or on a dictionary with no key kind yet, returns NULL.
    if (m_eDictType != kCCDictStr)
    {
        return NULL;
    }
    std::unordered_map<std::string, CCDictElement*>::iterator it = m_strMap.find(key);
    return it == m_strMap.end() ? NULL : it->second->m_pObject;
}

CCObject* CCDictionary::objectForKey(intptr_t key)
{
    if (m_eDictType != kCCDictInt)
    {
        return NULL;
    }
    std::unordered_map<intptr_t, CCDictElement*>::iterator it = m_intMap.find(key);
    return it == m_intMap.end() ? NULL : it->second->m_pObject;
}

static const CCString* emptyText()
{
    // Created once, on first use, and shared by every miss in valueForKey.
    static CCString* s_empty = new CCString("");
    return s_empty;
}

const CCString* CCDictionary::valueForKey(const std::string& key)
{
    // A stored object that is not a CCString counts as a miss, so a stored CCInteger also gives
    // the empty text.
    CCString* pStr = dynamic_cast<CCString*>(objectForKey(key));
    return pStr ? pStr : emptyText();
}

const CCString* CCDictionary::valueForKey(intptr_t key)
{
    CCString* pStr = dynamic_cast<CCString*>(objectForKey(key));
    return pStr ? pStr : emptyText();
}

void CCDictionary::appendElement(CCDictElement* pElement)
{
    // Appending at the tail keeps insertion order; when the list is empty, the element also
    // becomes the head.
    pElement->m_pPrev = m_pLast;
    pElement->m_pNext = NULL;
    if (m_pLast)
    {
        m_pLast->m_pNext = pElement;
    }
    else
    {
        m_pElements = pElement;
    }
    m_pLast = pElement;
}

void CCDictionary::unlinkAndDelete(CCDictElement* pElement)
{
    if (pElement->m_pPrev)
    {
        pElement->m_pPrev->m_pNext = pElement->m_pNext;
    }
    else
    {
        m_pElements = pElement->m_pNext;
    }
    if (pElement->m_pNext)
    {
        pElement->m_pNext->m_pPrev = pElement->m_pPrev;
    }
    else
    {
        m_pLast = pElement->m_pPrev;
    }
    // The object is released only after the element has been unlinked and freed, so the list is
    // already consistent when the release runs.
    CCObject* obj = pElement->m_pObject;
    delete pElement;
    obj->release();
}

void CCDictionary::setObject(CCObject* pObject, const std::string& key)
{
    if (!pObject)
    {
        CCAssert(false, "CCDictionary::setObject: object is NULL");
        return;
    }
    // The first accepted key fixes the kind for the life of the dictionary; removeAllObjects does
    // not reset it.
    if (m_eDictType == kCCDictUnknown)
    {
        m_eDictType = kCCDictStr;
    }
    if (m_eDictType != kCCDictStr)
    {
        CCLog("CCDictionary: a text key on a dictionary of integer keys is ignored (%s)", key.c_str());
        return;
    }
    // The new object is retained before the old one is released, which matters when the same
    // object is set again: its count goes 1 → 2 → 1 instead of passing through 0.
    pObject->retain();
    std::unordered_map<std::string, CCDictElement*>::iterator it = m_strMap.find(key);
    if (it != m_strMap.end())
    {
        // An existing key keeps its element and its place in the list; only the object is swapped.
        CCObject* old = it->second->m_pObject;
        it->second->m_pObject = pObject;
        old->release();
        return;
    }
    CCDictElement* pElement = new CCDictElement(key, pObject);
    m_strMap[key] = pElement;
    appendElement(pElement);
}

void CCDictionary::setObject(CCObject* pObject, intptr_t key)
{
    if (!pObject)
    {
        CCAssert(false, "CCDictionary::setObject: object is NULL");
        return;
    }
    if (m_eDictType == kCCDictUnknown)
    {
        m_eDictType = kCCDictInt;
    }
    if (m_eDictType != kCCDictInt)
    {
        CCLog("CCDictionary: an integer key on a dictionary of text keys is ignored (%ld)", static_cast<long>(key));
        return;
    }
    pObject->retain();
    std::unordered_map<intptr_t, CCDictElement*>::iterator it = m_intMap.find(key);
    if (it != m_intMap.end())
    {
        CCObject* old = it->second->m_pObject;
        it->second->m_pObject = pObject;
        old->release();
        return;
    }
    CCDictElement* pElement = new CCDictElement(key, pObject);
    m_intMap[key] = pElement;
    appendElement(pElement);
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    if (m_eDictType != kCCDictStr)
    {
        return;
    }
    std::unordered_map<std::string, CCDictElement*>::iterator it = m_strMap.find(key);
    if (it != m_strMap.end())
    {
        CCDictElement* e = it->second;
        // The map entry is erased before unlinkAndDelete frees the element it points to.
        m_strMap.erase(it);
        unlinkAndDelete(e);
    }
}

void CCDictionary::removeObjectForKey(intptr_t key)
{
    if (m_eDictType != kCCDictInt)
    {
        return;
    }
    std::unordered_map<intptr_t, CCDictElement*>::iterator it = m_intMap.find(key);
    if (it != m_intMap.end())
    {
        CCDictElement* e = it->second;
        m_intMap.erase(it);
        unlinkAndDelete(e);
    }
}

void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray)
{
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(pKeyArray, pObj)
    {
        // Keys that are neither CCString nor CCInteger are skipped, and removeObjectForKey ignores
        // a key of the wrong kind for this dictionary.
        if (CCString* pStr = dynamic_cast<CCString*>(pObj))
        {
            removeObjectForKey(pStr->m_sString);
        }
        else if (CCInteger* pInt = dynamic_cast<CCInteger*>(pObj))
        {
            removeObjectForKey(static_cast<intptr_t>(pInt->getValue()));
        }
    }
}

void CCDictionary::removeObjectForElememt(CCDictElement* pElement)
{
    if (!pElement)
    {
        return;
    }
    if (m_eDictType == kCCDictStr)
    {
        removeObjectForKey(pElement->m_strKey);
    }
    else if (m_eDictType == kCCDictInt)
    {
        removeObjectForKey(pElement->m_iKey);
    }
}

void CCDictionary::removeAllObjects()
{
    // The maps and the list ends are reset before any release, so the dictionary is already empty
    // while its objects are released.
    m_strMap.clear();
    m_intMap.clear();
    CCDictElement* e = m_pElements;
    m_pElements = NULL;
    m_pLast = NULL;
    while (e)
    {
        CCDictElement* next = e->m_pNext;
        CCObject* obj = e->m_pObject;
        delete e;
        obj->release();
        e = next;
    }
}

CCObject* CCDictionary::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    // The new dictionary is returned without autorelease; createWithDictionary adds the
    // autorelease.
    CCDictionary* pNewDict = new CCDictionary();
    for (CCDictElement* e = m_pElements; e; e = e->m_pNext)
    {
        // Values are copied one by one. An entry whose copy is NULL is left out, and an empty
        // source gives a dictionary with no key kind yet.
        CCObject* pTmpObj = e->m_pObject->copy();
        if (!pTmpObj)
        {
            continue;
        }
        if (m_eDictType == kCCDictInt)
        {
            pNewDict->setObject(pTmpObj, e->m_iKey);
        }
        else
        {
            pNewDict->setObject(pTmpObj, e->m_strKey);
        }
        // setObject has taken its own reference, so the one obtained from copy() is dropped here.
        pTmpObj->release();
    }
    return pNewDict;
}

CCObject* CCDictionary::randomObject()
{
    unsigned int n = count();
    if (n == 0)
    {
        return NULL;
    }
    // The index is rand() modulo the count, and the list is then walked that many steps. With 3
    // entries and rand() = 7, idx = 1, which picks the second entry in insertion order.
    unsigned int idx = static_cast<unsigned int>(std::rand()) % n;
    CCDictElement* e = m_pElements;
    while (idx-- > 0 && e)
    {
        e = e->m_pNext;
    }
    return e ? e->m_pObject : NULL;
}

CCDictionary* CCDictionary::create()
{
    CCDictionary* pRet = new CCDictionary();
    pRet->autorelease();
    return pRet;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict)
{
    // A NULL source gives an empty, autoreleased dictionary.
    if (!srcDict)
    {
        return create();
    }
    CCDictionary* pNewDict = static_cast<CCDictionary*>(srcDict->copy());
    pNewDict->autorelease();
    return pNewDict;
}

CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName)
{
    if (!pFileName)
    {
        return NULL;
    }
    // The result is passed on without autorelease; createWithContentsOfFile adds it when the
    // result is not NULL.
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(pFileName);
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName)
{
    CCDictionary* pRet = createWithContentsOfFileThreadSafe(pFileName);
    if (pRet)
    {
        pRet->autorelease();
    }
    return pRet;
}

bool CCDictionary::writeToFile(const char* fullPath)
{
    // A NULL path returns false without calling the file utilities.
    return fullPath && CCFileUtils::sharedFileUtils()->writeToFile(this, fullPath);
}

NS_CC_END
