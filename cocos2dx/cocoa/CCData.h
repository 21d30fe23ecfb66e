/*
 * Declares CCData. Its constructors copy the bytes they are given, so callers keep ownership of
 * their own buffers, and create() returns an autoreleased instance.
 */
#ifndef __CC_DATA_H__
#define __CC_DATA_H__

#include "CCObject.h"

NS_CC_BEGIN

/** Owns a copy of a byte block. */
class CC_DLL CCData : public CCObject
{
public:
    CCData(unsigned char* pBytes, const unsigned long nSize);
    CCData(CCData* pCCData);
    ~CCData();

    static CCData* create(unsigned char* pBytes, const unsigned long nSize);

    unsigned char* getBytes() const { return m_pBytes; }
    unsigned long getSize() const { return m_nSize; }
private:
    void assign(const unsigned char* pBytes, unsigned long nSize);
    unsigned char* m_pBytes;
    unsigned long m_nSize;
};

NS_CC_END

#endif // __CC_DATA_H__
