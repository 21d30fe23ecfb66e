/*
 * Declares CCString, a reference-counted text value with parsing, formatting and factory helpers.
 * Its text is a public field.
 */
#ifndef __CC_STRING_H__
#define __CC_STRING_H__

#include "CCObject.h"
#include <cstdarg>
#include <string>

NS_CC_BEGIN

class CCArray;

class CC_DLL CCString : public CCObject
{
public:
    CCString();
    CCString(const char* str);
    CCString(const std::string& str);
    CCString(const CCString& str);
    virtual ~CCString();

    CCString& operator=(const CCString& other);

    // The format attribute counts the implicit this as argument 1, so the format string is 2 and
    // the variadic arguments start at 3. The static createWithFormat uses 1 and 2.
    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    /** False for the empty text, "0" and "false"; true otherwise. */
    bool boolValue() const;

    // The pointer stays valid only until m_sString changes or the object is destroyed.
    const char* getCString() const { return m_sString.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.length()); }
    int compare(const char* str) const;

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual bool isEqual(const CCObject* pObject);

    static CCString* create(const std::string& str);
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static CCString* createWithData(const unsigned char* pData, unsigned long nLen);
    static CCString* createWithContentsOfFile(const char* pszFileName);

    // Writes here skip every accessor, and nothing else depends on them.
    std::string m_sString;
private:
    bool initWithFormatAndValist(const char* format, va_list ap);
};

// Gives an autoreleased string, like create.
#define CCStringMake(str) ::cocos2d::CCString::create(str)
#define ccs CCStringMake

NS_CC_END

#endif // __CC_STRING_H__
