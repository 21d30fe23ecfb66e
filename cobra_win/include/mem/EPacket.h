#ifndef COBRA_WIN_MEM_EPACKET_H
#define COBRA_WIN_MEM_EPACKET_H

#include <cstdint>
#include <type_traits>
#include <vector>

namespace cobra_win {

// Growing write buffer. The contents are always followed by one 0 byte that
// get_length() does not count. Integers are stored little-endian.
class EPacket
{
public:
    EPacket();
    ~EPacket();

    void append(const void* pBuff, uint32_t iLen);

    // int (4 bytes) and long long (8 bytes).
    template <typename TYPE>
    void write(TYPE value)
    {
        static_assert(std::is_integral<TYPE>::value, "EPacket::write takes integers");
        unsigned char bytes[sizeof(TYPE)];
        using U = typename std::make_unsigned<TYPE>::type;
        U u = static_cast<U>(value);
        for (unsigned i = 0; i < sizeof(TYPE); ++i) {
            bytes[i] = static_cast<unsigned char>(u & 0xFFu);
            u = static_cast<U>(u >> 8);
        }
        append(bytes, sizeof(TYPE));
    }

    const char* get_buff() const { return m_Buff.data(); }
    uint32_t get_length() const { return m_iLength; }

private:
    std::vector<char> m_Buff;
    uint32_t m_iLength;
};

} // namespace cobra_win

#endif
