#ifndef NET_FRAMECODEC_H
#define NET_FRAMECODEC_H

#include <cstdint>
#include <cstring>
#include <deque>

#include "BufferPool.h"
#include "mem/MemNode.h"

// The game frame on the TCP stream, all integers little-endian:
//   0  1  'Z'
//   1  1  'R'
//   2  4  total length of the frame, head included (payload + 8)
//   6  2  packet type
//   8  .. payload
namespace netframe {

const uint32_t kHeadLength = 8;
// Bytes of the head that carry the length (magic + length).
const uint32_t kLengthPrefix = 6;
// Largest frame accepted from the server; a longer length field is a broken
// stream, not a frame to wait for.
const uint32_t kMaxFrameLength = 4u * 1024u * 1024u;

inline void PutU32(char* p, uint32_t v)
{
    p[0] = static_cast<char>(v & 0xff);
    p[1] = static_cast<char>((v >> 8) & 0xff);
    p[2] = static_cast<char>((v >> 16) & 0xff);
    p[3] = static_cast<char>((v >> 24) & 0xff);
}

inline uint32_t GetU32(const char* p)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint32_t>(u[0]) | (static_cast<uint32_t>(u[1]) << 8) |
           (static_cast<uint32_t>(u[2]) << 16) | (static_cast<uint32_t>(u[3]) << 24);
}

inline void PutI32(char* p, int32_t v) { PutU32(p, static_cast<uint32_t>(v)); }
inline int32_t GetI32(const char* p) { return static_cast<int32_t>(GetU32(p)); }

// Writes the 8-byte head of a frame with `payloadLength` bytes of payload.
inline void WriteHead(char* head, uint32_t payloadLength, int packetType)
{
    head[0] = 'Z';
    head[1] = 'R';
    PutU32(head + 2, payloadLength + kHeadLength);
    const uint16_t t = static_cast<uint16_t>(packetType & 0xffff);
    head[6] = static_cast<char>(t & 0xff);
    head[7] = static_cast<char>((t >> 8) & 0xff);
}

// The packet type of a frame, read as a signed 16-bit value.
inline int ReadPacketType(const char* frame)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(frame);
    return static_cast<int16_t>(static_cast<uint16_t>(u[6] | (u[7] << 8)));
}

inline uint32_t ReadFrameLength(const char* frame) { return GetU32(frame + 2); }

} // namespace netframe

// Reassembles frames from a byte stream read in pieces of any size.
//
// The receive block (count, head, length) and the buffer of a partly
// received frame persist from one call to the next, so a frame may arrive
// one byte at a time over many ticks. Receive() reads until the source has
// nothing more for now and appends every completed frame to the output queue.
class FrameReceiver
{
public:
    enum Result {
        kIdle,        // nothing more to read now
        kPeerClosed,  // the peer closed the stream
        kReadError,   // the read failed
        kBadLength,   // a length field below 8 or above the cap
    };

    explicit FrameReceiver(BufferPool& pool)
        : m_Pool(pool), m_RecvCount(0), m_RecvHead(), m_RecvFrameLength(0), m_pRecvBuffer(nullptr)
    {
    }
    ~FrameReceiver() { Clear(); }
    FrameReceiver(const FrameReceiver&) = delete;
    FrameReceiver& operator=(const FrameReceiver&) = delete;

    // `read(char* dst, int n)` follows the socket wrapper convention: > 0 bytes
    // read, 0 nothing now, -2 peer closed, any other negative value an error.
    template <class ReadFn>
    Result Receive(ReadFn&& read, std::deque<cobra_win::MemNode*>& out);

    // Drops a partly received frame and clears the receive block.
    void Clear();

    uint32_t GetRecvCount() const { return m_RecvCount; }
    uint32_t GetRecvFrameLength() const { return m_RecvFrameLength; }
    bool HasPartialFrame() const { return m_RecvCount != 0 || m_pRecvBuffer != nullptr; }

private:
    static Result ReadFailure(int r) { return r == -2 ? kPeerClosed : kReadError; }

    BufferPool& m_Pool;
    uint32_t m_RecvCount;
    char m_RecvHead[128];
    uint32_t m_RecvFrameLength;
    cobra_win::MemNode* m_pRecvBuffer;
};

template <class ReadFn>
FrameReceiver::Result FrameReceiver::Receive(ReadFn&& read, std::deque<cobra_win::MemNode*>& out)
{
    for (;;) {
        if (m_pRecvBuffer == nullptr) {
            while (m_RecvCount < netframe::kLengthPrefix) {
                const int r = read(m_RecvHead + m_RecvCount, static_cast<int>(netframe::kLengthPrefix - m_RecvCount));
                if (r == 0) {
                    return kIdle;
                }
                if (r < 0) {
                    return ReadFailure(r);
                }
                const uint32_t want = netframe::kLengthPrefix - m_RecvCount;
                m_RecvCount += static_cast<uint32_t>(r) > want ? want : static_cast<uint32_t>(r);
            }
            m_RecvFrameLength = netframe::GetU32(m_RecvHead + 2);
            if (m_RecvFrameLength < netframe::kHeadLength || m_RecvFrameLength > netframe::kMaxFrameLength) {
                return kBadLength;
            }
            m_pRecvBuffer = m_Pool.Alloc(m_RecvFrameLength);
            m_pRecvBuffer->push(m_RecvHead, netframe::kLengthPrefix);
            std::memset(m_RecvHead, 0, sizeof(m_RecvHead));
        }
        while (m_RecvCount != m_RecvFrameLength) {
            char* dst = m_pRecvBuffer->get_buff() + m_pRecvBuffer->get_write_pos();
            const int r = read(dst, static_cast<int>(m_RecvFrameLength - m_RecvCount));
            if (r == 0) {
                return kIdle;
            }
            if (r < 0) {
                return ReadFailure(r);
            }
            const uint32_t n = static_cast<uint32_t>(r) > m_RecvFrameLength - m_RecvCount
                                   ? m_RecvFrameLength - m_RecvCount
                                   : static_cast<uint32_t>(r);
            m_pRecvBuffer->set_write_pos(m_pRecvBuffer->get_write_pos() + n);
            m_RecvCount += n;
        }
        out.push_back(m_pRecvBuffer);
        m_pRecvBuffer = nullptr;
        m_RecvCount = 0;
        m_RecvFrameLength = 0;
    }
}

#endif
