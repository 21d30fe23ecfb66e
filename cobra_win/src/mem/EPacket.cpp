/*
 * Growable byte buffer that always keeps a zero byte just after its m_iLength bytes of content, so
 * the data can also be read as a C string.
 */
#include "mem/EPacket.h"

#include <cstdint>
#include <cstring>

#include "common/Assert.h"

namespace cobra_win {

namespace {
const char* const kFile = "cobra_win/src/mem/EPacket";
}

EPacket::EPacket()
    : m_iLength(0)
{
    m_Buff.reserve(2048);
    m_Buff.push_back(0);
}

EPacket::~EPacket()
{
    m_iLength = 0;
    std::vector<char>().swap(m_Buff);
}

void EPacket::append(const void* pBuff, uint32_t iLen)
{
    COBRA_ASSERT(pBuff != nullptr, "pBuff != NULL", kFile, 57);
    // The length and its terminator must stay within 32 bits.
    COBRA_ASSERT(iLen < UINT32_MAX - m_iLength, "m_iLength+iLen+1 <= UINT32_MAX", kFile, 57);
    // Appending 5 bytes to 10 resizes the buffer to 16, copies into bytes 10 to 14 and sets byte
    // 15 to zero.
    m_Buff.resize(static_cast<size_t>(m_iLength) + iLen + 1, 0);
    if (iLen > 0) {
        std::memcpy(m_Buff.data() + m_iLength, pBuff, iLen);
    }
    m_iLength += iLen;
    m_Buff[m_iLength] = 0;
}

} // namespace cobra_win
