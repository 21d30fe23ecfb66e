/*
 * Recycles MemNode buffers in size classes that are multiples of kClassBytes. Create fills each
 * class, Alloc hands out a pooled node of the request's class or makes one, and Release returns
 * class-sized nodes to their pool and deletes the rest.
 */
#include "BufferPool.h"

using cobra_win::MemNode;

void BufferPool::Create(int perPool)
{
    // Classes run from 1 to kClassCount, and class c holds nodes of kClassBytes times c, stored at
    // index c - 1.
    for (int c = 1; c <= kClassCount; ++c) {
        for (int i = 0; i < perPool; ++i) {
            MemNode* node = new MemNode;
            node->init(kClassBytes * c);
            m_Pools[c - 1].push_back(node);
        }
    }
}

void BufferPool::Destroy()
{
    for (auto& pool : m_Pools) {
        for (MemNode* node : pool) {
            delete node;
        }
        pool.clear();
    }
}

MemNode* BufferPool::Alloc(uint32_t n)
{
    if (n >= 1 && n <= kMaxPooledBytes) {
        const int c = ClassOf(n);
        auto& pool = m_Pools[c - 1];
        if (!pool.empty()) {
            MemNode* node = pool.front();
            pool.pop_front();
            node->reset();
            return node;
        }
        // An empty pool makes a new class-sized node, which joins the pool when it is released.
        MemNode* node = new MemNode;
        node->init(kClassBytes * c);
        return node;
    }
    // Zero and oversized requests get a node of exactly n bytes, which Release deletes rather than
    // pools.
    MemNode* node = new MemNode;
    node->init(n);
    return node;
}

void BufferPool::Release(MemNode* buffer)
{
    if (buffer == nullptr) {
        return;
    }
    buffer->reset();
    const uint32_t size = buffer->get_size();
    // Example: a node of exactly kClassBytes goes back to class 1, while one of kClassBytes + 1 is
    // deleted.
    if (size >= 1 && size <= kMaxPooledBytes && size % kClassBytes == 0) {
        m_Pools[ClassOf(size) - 1].push_back(buffer);
    } else {
        delete buffer;
    }
}

size_t BufferPool::FreeCount(int sizeClass) const
{
    if (sizeClass < 1 || sizeClass > kClassCount) {
        return 0;
    }
    return m_Pools[sizeClass - 1].size();
}
