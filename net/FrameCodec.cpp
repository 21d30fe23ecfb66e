/*
 * Drops any half-received frame back to the pool and zeroes the receive state.
 */
#include "FrameCodec.h"

void FrameReceiver::Clear()
{
    if (m_pRecvBuffer != nullptr) {
        m_Pool.Release(m_pRecvBuffer);
        m_pRecvBuffer = nullptr;
    }
    m_RecvCount = 0;
    m_RecvFrameLength = 0;
    std::memset(m_RecvHead, 0, sizeof(m_RecvHead));
}
