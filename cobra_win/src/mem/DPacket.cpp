#include "mem/DPacket.h"

#include <cstring>

namespace cobra_win {

DPacket::DPacket(const char* pBuff, uint32_t iSize)
    : m_pBuff(pBuff), m_size(iSize), m_rPos(0)
{
}

DPacket::~DPacket()
{
    m_pBuff = nullptr;
    m_size = 0;
    m_rPos = 0;
}

void DPacket::read(void* pDst, uint32_t iLen)
{
    // Compared without adding to the cursor, so a huge length cannot wrap.
    COBRA_ASSERT(m_rPos <= m_size && iLen <= m_size - m_rPos, "(m_rPos+len) <= m_size",
                 "cobra_win/src/mem/DPacket", 50);
    if (iLen > 0) {
        std::memcpy(pDst, m_pBuff + m_rPos, iLen);
    }
    m_rPos += iLen;
}

} // namespace cobra_win
