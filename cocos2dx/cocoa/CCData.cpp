/*
 * Wraps a private heap copy of a byte block in a reference-counted object. The copy is made at
 * construction and freed with delete[] in the destructor.
 */
#include "CCData.h"

#include <cstring>

NS_CC_BEGIN

CCData::CCData(unsigned char* pBytes, const unsigned long nSize) : m_pBytes(NULL), m_nSize(0)
{
    assign(pBytes, nSize);
}

CCData::CCData(CCData* pCCData) : CCObject(), m_pBytes(NULL), m_nSize(0)
{
    if (pCCData)
    {
        assign(pCCData->m_pBytes, pCCData->m_nSize);
    }
}

CCData::~CCData()
{
    delete[] m_pBytes;
}

void CCData::assign(const unsigned char* pBytes, unsigned long nSize)
{
    // NULL bytes or a zero size leave the object empty: getBytes() then gives NULL and getSize()
    // gives 0.
    if (!pBytes || nSize == 0)
    {
        return;
    }
    m_pBytes = new unsigned char[nSize];
    std::memcpy(m_pBytes, pBytes, nSize);
    m_nSize = nSize;
}

CCData* CCData::create(unsigned char* pBytes, const unsigned long nSize)
{
    CCData* pRet = new CCData(pBytes, nSize);
    pRet->autorelease();
    return pRet;
}

NS_CC_END
