// Buffer pools, the handler registry and the script handler path.
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../NetTestHost.h"
#include "BufferPool.h"
#include "PacketFactoryManager.h"

namespace {

// Rows state the contract by size: a request up to 512 gets 512 bytes in class 1, 513 rounds up to
// 1024 in class 2, 1536 and 2048 keep their size in classes 3 and 4, and 0 or anything above 2048
// gets a buffer of exactly the requested size.
TEST(BufferPoolTest, SizeClassesAndOneOffBuffers)
{
    struct Case
    {
        uint32_t request;
        uint32_t size;   // usable size of the buffer handed out
        int pooledClass; // class it returns to, 0 for a freed one-off buffer
    };
    const Case cases[] = {{1, 512, 1},       {512, 512, 1},       {513, 1024, 2}, {1536, 1536, 3},
                          {2048, 2048, 4},   {2048 + 1, 2049, 0}, {0, 0, 0},      {100000, 100000, 0}};
    BufferPool pool;
    // Each pooled row expects FreeCount to drop by one on Alloc, so after Create every class must
    // already hold a free buffer; otherwise freeBefore - 1 would wrap around.
    pool.Create(2);
    for (const Case& c : cases) {
        SCOPED_TRACE("request " + std::to_string(c.request));
        const size_t freeBefore = c.pooledClass ? pool.FreeCount(c.pooledClass) : 0;
        cobra_win::MemNode* node = pool.Alloc(c.request);
        EXPECT_EQ(c.size, node->get_size());
        // The write position must be 0 even for a buffer reused from the pool, since the earlier
        // row of the same class left 3 bytes in it.
        EXPECT_EQ(0u, node->get_write_pos());
        if (c.pooledClass) {
            EXPECT_EQ(freeBefore - 1, pool.FreeCount(c.pooledClass));
        }
        // Writing before Release makes the buffer dirty, so the next row of the same class checks
        // that Alloc resets the write position (rows 1 and 512 share class 1).
        node->push("abc", 3);
        pool.Release(node);
        if (c.pooledClass) {
            EXPECT_EQ(freeBefore, pool.FreeCount(c.pooledClass));
        }
    }
}

// Without Create the pool starts empty and makes new buffers; a 700-byte request falls in class 2
// (513 to 1024), and releasing those buffers fills that class.
TEST(BufferPoolTest, EmptyPoolMakesNewBuffersThatJoinItOnRelease)
{
    BufferPool pool;
    cobra_win::MemNode* a = pool.Alloc(700);
    cobra_win::MemNode* b = pool.Alloc(700);
    EXPECT_EQ(0u, pool.FreeCount(2));
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(2u, pool.FreeCount(2));
    cobra_win::MemNode* again = pool.Alloc(1000);
    // A 1000-byte request is also class 2, and the test expects a, the buffer released first, so
    // reuse within a class follows release order.
    EXPECT_EQ(a, again);
    pool.Release(again);
}

// Each test gets a NetSystem that reports to a RecordingHost, and two vectors that
// RecordingFactory instances append handled packets to.
class RegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        net = new NetSystem;
        net->SetHost(&host);
    }
    void TearDown() override
    {
        // The factory manager is a shared instance, so destroying it here keeps registrations from
        // reaching the next test, which relies on a count of exactly 1.
        PacketFactoryManager::Instance().Destroy();
        net->Destroy();
        delete net;
    }

    RecordingHost host;
    NetSystem* net = nullptr;
    std::vector<std::pair<int, std::string>> first;
    std::vector<std::pair<int, std::string>> second;
};

TEST_F(RegistryTest, FirstRegistrationOfATypeWins)
{
    PacketFactoryManager& manager = PacketFactoryManager::Instance();
    manager.Register(new RecordingFactory(20002, &first));
    // The second factory for 20002 is not kept: the count stays 1 and only the first factory's
    // vector records the packet.
    manager.Register(new RecordingFactory(20002, &second));
    ASSERT_EQ(1u, manager.GetCount());
    manager.Find(20002)->Handle("x", 1);
    EXPECT_EQ(1u, first.size());
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(nullptr, manager.Find(20004));
}

TEST_F(RegistryTest, ScriptRegistrationReplacesANativeHandler)
{
    PacketFactoryManager& manager = PacketFactoryManager::Instance();
    manager.Register(new RecordingFactory(20002, &first));
    // Script registration for 20002 takes precedence over the native factory registered just
    // above.
    net->RegisterLuaPacketHandler(20002);

    int sv[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
    net->AttachSocket(sv[0]);
    // The payload holds a zero byte, so the recorded tuple only matches if all 3 bytes pass
    // through, not a string cut at the zero.
    const std::string payload("a\0b", 3);

    // No script function yet: the payload is dropped.
    ASSERT_EQ(11, write(sv[1], Frame(20002, payload).data(), 11));
    // Each write sends 11 bytes, the 3-byte payload plus the 8 bytes Frame adds; Tick reads and
    // dispatches them.
    net->Tick();
    EXPECT_TRUE(host.scriptCalls.empty());

    // Only the function set last receives payloads, with their exact bytes.
    net->SetPacketScriptHandler(5);
    // The second call replaces function 5, so the recorded call carries 9.
    net->SetPacketScriptHandler(9);
    ASSERT_EQ(11, write(sv[1], Frame(20002, payload).data(), 11));
    net->Tick();
    ASSERT_EQ(1u, host.scriptCalls.size());
    EXPECT_EQ(std::make_tuple(9, 20002, payload), host.scriptCalls[0]);
    EXPECT_TRUE(first.empty());

    // A native registration after the script one does not take over.
    manager.Register(new RecordingFactory(20002, &second));
    ASSERT_EQ(11, write(sv[1], Frame(20002, payload).data(), 11));
    // The script call count growing to 2 while second stays empty shows that the later native
    // factory does not take over.
    net->Tick();
    EXPECT_EQ(2u, host.scriptCalls.size());
    EXPECT_TRUE(second.empty());
    close(sv[1]);
}

} // namespace
