#ifndef __CC_DICTIONARY_H__
#define __CC_DICTIONARY_H__

#include "CCArray.h"
#include "CCString.h"

#include <cstdint>
#include <string>
#include <unordered_map>

NS_CC_BEGIN

class CCDictionary;

/** One entry of a dictionary: a text or integer key and a retained object. */
class CC_DLL CCDictElement
{
public:
    const char* getStrKey() const { return m_strKey.c_str(); }
    intptr_t getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }

    // Entries are kept in order of insertion.
    CCDictElement* m_pNext;
    CCDictElement* m_pPrev;
private:
    CCDictElement(const std::string& key, CCObject* pObject);
    CCDictElement(intptr_t iKey, CCObject* pObject);
    ~CCDictElement();

    std::string m_strKey;
    intptr_t m_iKey;
    CCObject* m_pObject;
    friend class CCDictionary;
};

/** Iterates in insertion order; the current element may be removed in the body. */
#define CCDICT_FOREACH(__dict__, __el__) \
    ::cocos2d::CCDictElement* pTmp##__dict__##__el__ = NULL; \
    if (__dict__) \
        for ((__el__) = (__dict__)->m_pElements; \
             (__el__) != NULL && ((pTmp##__dict__##__el__ = (__el__)->m_pNext), true); \
             (__el__) = pTmp##__dict__##__el__)

/**
 * A map from text keys or integer keys (not both in one dictionary) to
 * retained objects, iterated in insertion order.
 */
class CC_DLL CCDictionary : public CCObject
{
public:
    CCDictionary();
    ~CCDictionary();

    unsigned int count();
    /** The keys as CCString or CCInteger objects (autoreleased array). */
    CCArray* allKeys();
    CCArray* allKeysForObject(CCObject* object);

    CCObject* objectForKey(const std::string& key);
    CCObject* objectForKey(intptr_t key);
    /** The CCString stored under the key, or an empty text (never NULL). */
    const CCString* valueForKey(const std::string& key);
    const CCString* valueForKey(intptr_t key);

    /** Replaces an existing entry in place (its position is kept). */
    void setObject(CCObject* pObject, const std::string& key);
    void setObject(CCObject* pObject, intptr_t key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeObjectsForKeys(CCArray* pKeyArray);
    void removeObjectForElememt(CCDictElement* pElement);
    void removeAllObjects();

    virtual CCObject* copyWithZone(CCZone* pZone);
    CCObject* randomObject();

    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* srcDict);
    static CCDictionary* createWithContentsOfFile(const char* pFileName);
    static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);
    bool writeToFile(const char* fullPath);

    enum CCDictType
    {
        kCCDictUnknown = 0,
        kCCDictStr,
        kCCDictInt
    };

    CCDictElement* m_pElements;   // first element in insertion order
    CCDictType m_eDictType;
private:
    void appendElement(CCDictElement* pElement);
    void unlinkAndDelete(CCDictElement* pElement);

    CCDictElement* m_pLast;
    std::unordered_map<std::string, CCDictElement*> m_strMap;
    std::unordered_map<intptr_t, CCDictElement*> m_intMap;
};

NS_CC_END

#endif // __CC_DICTIONARY_H__
