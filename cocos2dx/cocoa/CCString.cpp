/*
 * Wraps a std::string in a CCObject. Constructors copy the text, and a NULL C string becomes
 * empty. Formatting goes through ccVFormat, and the numeric accessors parse with the C library,
 * giving zero for empty text. Each create function returns an autoreleased object.
 * createWithContentsOfFile reads the file through CCFileUtils, keeps the text up to the first zero
 * byte and frees the buffer.
 */
#include "CCString.h"
#include "CCFileUtils.h"
#include "CCCommon.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

NS_CC_BEGIN

CCString::CCString() {}
CCString::CCString(const char* str) : m_sString(str ? str : "") {}
CCString::CCString(const std::string& str) : m_sString(str) {}
// The base is built fresh, so the copy gets its own ID and one reference instead of the source's
// count.
CCString::CCString(const CCString& str) : CCObject(), m_sString(str.m_sString) {}
CCString::~CCString() {}

CCString& CCString::operator=(const CCString& other)
{
    // Only the text is copied; the ID and reference count stay as they were.
    m_sString = other.m_sString;
    return *this;
}

bool CCString::initWithFormatAndValist(const char* format, va_list ap)
{
    bool ok = false;
    // The text becomes whatever ccVFormat returns, even when it reports failure through ok.
    m_sString = ccVFormat(format, ap, &ok);
    return ok;
}

bool CCString::initWithFormat(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    bool ok = initWithFormatAndValist(format, ap);
    va_end(ap);
    return ok;
}

int CCString::intValue() const
{
    // atoi reads leading digits: "42abc" gives 42, "abc" gives 0.
    return m_sString.empty() ? 0 : std::atoi(m_sString.c_str());
}

unsigned int CCString::uintValue() const
{
    // strtoul wraps negatives: "-1" becomes 4294967295 after the cast to a 32-bit unsigned int.
    return m_sString.empty() ? 0 : static_cast<unsigned int>(std::strtoul(m_sString.c_str(), NULL, 10));
}

float CCString::floatValue() const
{
    return m_sString.empty() ? 0.0f : static_cast<float>(std::atof(m_sString.c_str()));
}

double CCString::doubleValue() const
{
    return m_sString.empty() ? 0.0 : std::atof(m_sString.c_str());
}

bool CCString::boolValue() const
{
    if (m_sString.empty())
    {
        return false;
    }
    // The match is exact and case-sensitive, so "False" and "00" both give true.
    return !(m_sString == "0" || m_sString == "false");
}

int CCString::compare(const char* str) const
{
    // A NULL argument is compared as the empty string.
    return std::strcmp(getCString(), str ? str : "");
}

CCObject* CCString::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    return new CCString(m_sString);
}

bool CCString::isEqual(const CCObject* pObject)
{
    // dynamic_cast gives NULL for a NULL pointer or a non-CCString, so both compare unequal.
    const CCString* pStr = dynamic_cast<const CCString*>(pObject);
    return pStr && m_sString == pStr->m_sString;
}

CCString* CCString::create(const std::string& str)
{
    CCString* pRet = new CCString(str);
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen)
{
    CCString* pRet = new CCString();
    if (pData && nLen > 0)
    {
        // The text ends at the first zero byte, as a C string would.
        const unsigned char* end = static_cast<const unsigned char*>(std::memchr(pData, 0, nLen));
        // Example: data "ab\0cd" with nLen 5 finds the zero at offset 2, so the text is "ab".
        size_t len = end ? static_cast<size_t>(end - pData) : static_cast<size_t>(nLen);
        pRet->m_sString.assign(reinterpret_cast<const char*>(pData), len);
    }
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    CCString* pRet = CCString::create("");
    va_list ap;
    va_start(ap, format);
    // The success flag is dropped, so the caller gets an object even when formatting fails.
    pRet->initWithFormatAndValist(format, ap);
    va_end(ap);
    return pRet;
}

CCString* CCString::createWithContentsOfFile(const char* pszFileName)
{
    unsigned long size = 0;
    unsigned char* pData = CCFileUtils::sharedFileUtils()->getFileData(pszFileName, "rb", &size);
    CCString* pRet = CCString::createWithData(pData, size);
    // createWithData has already copied the bytes, and a NULL buffer simply gives an empty string.
    delete[] pData;
    return pRet;
}

NS_CC_END
