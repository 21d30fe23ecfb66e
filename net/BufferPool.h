#ifndef NET_BUFFERPOOL_H
#define NET_BUFFERPOOL_H

#include <cstddef>
#include <cstdint>
#include <deque>

#include "mem/MemNode.h"

// Pools of network buffers in four size classes of 512, 1024, 1536 and 2048
// usable bytes. A request of n bytes (1..2048) takes a buffer of class
// (n + 511) / 512; any other size gets a one-off buffer of exactly n bytes
// that is freed, not pooled, when released. Pools have no upper bound.
class BufferPool
{
public:
    static const uint32_t kClassBytes = 512;
    static const int kClassCount = 4;
    static const uint32_t kMaxPooledBytes = kClassBytes * kClassCount;

    BufferPool() = default;
    ~BufferPool() { Destroy(); }
    BufferPool(const BufferPool&) = delete;
    BufferPool& operator=(const BufferPool&) = delete;

    // Fills every pool with `perPool` buffers.
    void Create(int perPool);
    // Frees every pooled buffer.
    void Destroy();

    // A buffer with n usable bytes, both positions at 0, first byte 0.
    cobra_win::MemNode* Alloc(uint32_t n);
    // Back into its pool, or freed. Null is ignored.
    void Release(cobra_win::MemNode* buffer);

    // Number of free buffers of a class (1..4).
    size_t FreeCount(int sizeClass) const;

    static int ClassOf(uint32_t n) { return static_cast<int>((n + kClassBytes - 1) / kClassBytes); }

private:
    std::deque<cobra_win::MemNode*> m_Pools[kClassCount];
};

#endif
