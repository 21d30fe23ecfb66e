#ifndef COBRA_WIN_MEM_MEMNODE_H
#define COBRA_WIN_MEM_MEMNODE_H

#include <cstdint>

namespace cobra_win {

// Fixed byte buffer with a read cursor and a write cursor.
//
// init(n) allocates n + 128 bytes once; later init calls only rewind the
// cursors. Every push leaves a 0 byte behind the written data, so a node
// asked for with n bytes takes at most n + 127 bytes of pushes in total.
// A pop never reads beyond the write cursor. Calls outside these limits stop
// the program.
class MemNode
{
public:
    MemNode();
    ~MemNode();

    MemNode(const MemNode&) = delete;
    MemNode& operator=(const MemNode&) = delete;

    void init(uint32_t iSize);
    void reset();

    void push(const void* pSrc, uint32_t iLen);
    void pop(void* pDst, uint32_t iLen);

    void set_read_pos(uint32_t iRPos);
    void set_write_pos(uint32_t iWPos);

    char* get_buff() const { return m_pBuff; }
    uint32_t get_read_pos() const { return m_iRPos; }
    uint32_t get_write_pos() const { return m_iWPos; }
    // The size asked for at init (0 before).
    uint32_t get_size() const { return m_pBuff ? m_iLen - kExtra : 0; }

    static const uint32_t kExtra = 128;

private:
    char* m_pBuff;
    uint32_t m_iLen;
    uint32_t m_iRPos;
    uint32_t m_iWPos;
};

} // namespace cobra_win

#endif
