#ifndef COBRA_WIN_MEM_DPACKET_H
#define COBRA_WIN_MEM_DPACKET_H

#include <cstdint>
#include <type_traits>

#include "common/Assert.h"

namespace cobra_win {

// Read cursor over bytes owned by someone else. Integers are read
// little-endian from any alignment. Reading past the size stops the program.
class DPacket
{
public:
    DPacket(const char* pBuff, uint32_t iSize);
    ~DPacket();

    void read(void* pDst, uint32_t iLen);

    // int (4 bytes) and long long (8 bytes).
    template <typename TYPE>
    void read(TYPE& out)
    {
        static_assert(std::is_integral<TYPE>::value, "DPacket::read takes integers");
        COBRA_ASSERT(m_rPos <= m_size && sizeof(TYPE) <= m_size - m_rPos,
                     "(m_rPos+sizeof(TYPE))<=m_size",
                     "cobra_win/src/mem/../../include/mem/DPacket", 58);
        using U = typename std::make_unsigned<TYPE>::type;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_pBuff) + m_rPos;
        U u = 0;
        for (unsigned i = sizeof(TYPE); i > 0; --i) {
            u = static_cast<U>((u << 8) | p[i - 1]);
        }
        out = static_cast<TYPE>(u);
        m_rPos += sizeof(TYPE);
    }

    DPacket& operator>>(int& v)
    {
        read<int>(v);
        return *this;
    }
    DPacket& operator>>(long long& v)
    {
        read<long long>(v);
        return *this;
    }

    uint32_t get_read_pos() const { return m_rPos; }
    uint32_t get_size() const { return m_size; }

private:
    const char* m_pBuff;
    uint32_t m_size;
    uint32_t m_rPos;
};

} // namespace cobra_win

#endif
