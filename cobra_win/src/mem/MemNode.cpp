/*
 * Fixed-size byte buffer with separate read and write cursors. push appends at the write cursor
 * and pop copies out from the read cursor, and the byte after the written data is kept at zero.
 * init allocates only once, so later init calls rewind both cursors and keep the first size.
 */
#include "mem/MemNode.h"

#include <cstdint>
#include <cstring>

#include "common/Assert.h"
#include "mem/Malloc.h"

namespace cobra_win {

namespace {
const char* const kFile = "cobra_win/src/mem/MemNode";
}

MemNode::MemNode()
    : m_pBuff(nullptr), m_iLen(0), m_iRPos(0), m_iWPos(0)
{
}

MemNode::~MemNode()
{
    delete[] m_pBuff;
    m_pBuff = nullptr;
}

void MemNode::init(uint32_t iSize)
{
    if (m_pBuff == nullptr) {
        // size + 128 must still fit the 32-bit length.
        COBRA_ASSERT(iSize <= UINT32_MAX - kExtra, "0",
                     "cobra_win/src/mem/../../include/mem/Malloc", 46);
        // The buffer is longer than the request by kExtra bytes, so init(1000) gives a length of
        // 1128.
        m_iLen = iSize + kExtra;
        m_pBuff = Malloc::new_buff(m_iLen);
        m_pBuff[0] = 0;
    }
    m_iRPos = 0;
    m_iWPos = 0;
}

void MemNode::reset()
{
    m_iRPos = 0;
    m_iWPos = 0;
    if (m_pBuff != nullptr) {
        m_pBuff[0] = 0;
    }
}

void MemNode::set_write_pos(uint32_t iWPos)
{
    COBRA_ASSERT(iWPos < m_iLen, "iWPos < m_iLen", kFile, 41);
    m_iWPos = iWPos;
    m_pBuff[m_iWPos] = 0;
}

void MemNode::set_read_pos(uint32_t iRPos)
{
    COBRA_ASSERT(iRPos < m_iLen, "iRPos < m_iLen", kFile, 54);
    m_iRPos = iRPos;
}

void MemNode::pop(void* pDst, uint32_t iLen)
{
    // Written without adding to a cursor, so a huge length cannot wrap.
    COBRA_ASSERT(m_iRPos < m_iLen && iLen < m_iLen - m_iRPos, "m_iRPos+iLen < m_iLen", kFile, 80);
    // Reads are limited to bytes already written, so the read cursor never passes the write
    // cursor.
    COBRA_ASSERT(m_iRPos <= m_iWPos && iLen <= m_iWPos - m_iRPos, "m_iRPos+iLen <= m_iWPos", kFile, 80);
    if (iLen > 0) {
        std::memcpy(pDst, m_pBuff + m_iRPos, iLen);
    }
    m_iRPos += iLen;
}

void MemNode::push(const void* pSrc, uint32_t iLen)
{
    // The strict less-than leaves room for the terminator: with a length of 1128 and an empty
    // node, at most 1127 bytes fit.
    COBRA_ASSERT(m_iWPos < m_iLen && iLen < m_iLen - m_iWPos, "m_iWPos+iLen < m_iLen", kFile, 88);
    if (iLen > 0) {
        std::memcpy(m_pBuff + m_iWPos, pSrc, iLen);
    }
    m_iWPos += iLen;
    m_pBuff[m_iWPos] = 0;
}

} // namespace cobra_win
