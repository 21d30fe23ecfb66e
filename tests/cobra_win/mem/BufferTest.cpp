// Cursor limits of the byte buffers: every length check must hold at the
// exact edge and must not be fooled by 32-bit wrap-around.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "mem/DPacket.h"
#include "mem/EPacket.h"
#include "mem/MemNode.h"

using cobra_win::DPacket;
using cobra_win::EPacket;
using cobra_win::MemNode;

namespace {

// Returns n copies of fill, used as push data whose content does not matter.
std::vector<char> bytes(uint32_t n, char fill)
{
    return std::vector<char>(n, fill);
}

} // namespace

TEST(MemNodeTest, SizeTenTakes137BytesOfPushesAndStopsAt138)
{
    MemNode node;
    node.init(10);
    EXPECT_EQ(10u, node.get_size());
    const std::vector<char> data = bytes(137, 'x');
    node.push(data.data(), 100);
    node.push(data.data(), 37);
    // A node of size 10 allocates 138 bytes, and push needs the write position plus the length to
    // stay below 138. So 137 is the last write position, and the byte there holds the 0.
    EXPECT_EQ(137u, node.get_write_pos());
    EXPECT_EQ(0, node.get_buff()[137]) << "a push leaves a 0 byte behind the data";

    const char one = 'y';
    EXPECT_DEATH(node.push(&one, 1),
                 "Assertion failed: \\(m_iWPos\\+iLen < m_iLen\\), function push, "
                 "file cobra_win/src/mem/MemNode, line 88");
}

TEST(MemNodeTest, PushAndPopRoundTrip)
{
    MemNode node;
    node.init(16);
    node.push("hello", 5);
    node.push("world", 5);
    char out[11] = {0};
    node.pop(out, 3);
    // The second pop starts where the first one stopped, so the two pops yield the ten bytes in
    // order.
    node.pop(out + 3, 7);
    EXPECT_STREQ("helloworld", out);
    EXPECT_EQ(10u, node.get_read_pos());

    node.reset();
    EXPECT_EQ(0u, node.get_read_pos());
    EXPECT_EQ(0u, node.get_write_pos());
    EXPECT_EQ(0, node.get_buff()[0]);
}

TEST(MemNodeTest, SecondInitKeepsBufferAndRewinds)
{
    MemNode node;
    node.init(8);
    char* first = node.get_buff();
    node.push("abc", 3);
    // A second init ignores the new size: the buffer pointer and the size 8 stay, and only the
    // cursors return to 0.
    node.init(4096);
    EXPECT_EQ(first, node.get_buff());
    EXPECT_EQ(8u, node.get_size());
    EXPECT_EQ(0u, node.get_write_pos());
}

TEST(MemNodeTest, PopNeverReadsBeyondWhatWasWritten)
{
    MemNode node;
    node.init(64);
    node.push("abcd", 4);
    char out[8];
    node.pop(out, 4);
    // The read cursor has reached the write cursor at 4, so even one more byte is refused,
    // although the buffer has room.
    EXPECT_DEATH(node.pop(out, 1), "m_iRPos\\+iLen <= m_iWPos.*MemNode, line 80");
}

TEST(MemNodeTest, HugeLengthsAreRefusedNotWrapped)
{
    MemNode node;
    node.init(64);
    node.push("abcd", 4);
    node.set_read_pos(2);
    char out[8];
    // 4 + (UINT32_MAX - 3) wraps to 0 in 32 bits.
    EXPECT_DEATH(node.push("x", UINT32_MAX - 3), "m_iWPos\\+iLen < m_iLen.*line 88");
    // From read position 2, a length of UINT32_MAX-1 sums to 0 in 32 bits and UINT32_MAX sums to
    // 1; both must still be refused.
    EXPECT_DEATH(node.pop(out, UINT32_MAX - 1), "m_iRPos\\+iLen < m_iLen.*line 80");
    EXPECT_DEATH(node.pop(out, UINT32_MAX), "m_iRPos\\+iLen < m_iLen.*line 80");
}

TEST(MemNodeTest, CursorSettersStayInsideTheAllocation)
{
    MemNode node;
    node.init(10); // 138 bytes allocated
    node.set_write_pos(137);
    EXPECT_EQ(0, node.get_buff()[137]);
    node.set_read_pos(137);
    // 138 equals the allocation, so each cursor may reach 137 but not 138.
    EXPECT_DEATH(node.set_write_pos(138), "iWPos < m_iLen.*MemNode, line 41");
    EXPECT_DEATH(node.set_read_pos(138), "iRPos < m_iLen.*MemNode, line 54");

    MemNode empty; // no buffer yet
    EXPECT_EQ(0u, empty.get_size());
    empty.reset();
    // A one-byte push into a node without a buffer is refused.
    EXPECT_DEATH(empty.push("a", 1), "line 88");
}

TEST(EPacketTest, IntegersAreLittleEndianAndZeroTerminated)
{
    EPacket packet;
    EXPECT_EQ(0u, packet.get_length());
    EXPECT_EQ(0, packet.get_buff()[0]);

    // write<int>(1) appends four bytes, low byte first, and the packet keeps a 0 byte after its
    // last byte.
    packet.write<int>(1);
    ASSERT_EQ(4u, packet.get_length());
    EXPECT_EQ(0, std::memcmp(packet.get_buff(), "\x01\x00\x00\x00\x00", 5));

    // -2 as a long long is stored as its two's-complement bytes, low byte first, from offset 4.
    packet.write<long long>(-2);
    ASSERT_EQ(12u, packet.get_length());
    EXPECT_EQ(0, std::memcmp(packet.get_buff() + 4, "\xfe\xff\xff\xff\xff\xff\xff\xff\x00", 9));
}

TEST(EPacketTest, AppendGrowsBeyondTheReserveAndKeepsContents)
{
    EPacket packet;
    std::vector<char> expected;
    // 300 chunks of 10 bytes, each filled with a letter cycling from a to z, give 3000 bytes, more
    // than the packet starts with.
    for (int i = 0; i < 300; ++i) {
        char chunk[10];
        std::memset(chunk, 'a' + i % 26, sizeof(chunk));
        packet.append(chunk, sizeof(chunk));
        expected.insert(expected.end(), chunk, chunk + sizeof(chunk));
    }
    ASSERT_EQ(3000u, packet.get_length());
    EXPECT_EQ(0, std::memcmp(expected.data(), packet.get_buff(), expected.size()));
    EXPECT_EQ(0, packet.get_buff()[3000]);

    // An empty append changes nothing, but a null pointer with a nonzero length ends the process.
    packet.append("", 0);
    EXPECT_EQ(3000u, packet.get_length());
    EXPECT_DEATH(packet.append(nullptr, 1), "pBuff != NULL.*EPacket, line 57");
}

TEST(DPacketTest, ReadsWhatEPacketWroteAtAnyAlignment)
{
    EPacket out;
    out.append("z", 1); // puts the integers off their natural alignment
    out.write<int>(-123456);
    out.write<long long>(0x0102030405060708LL);
    out.append("tail", 4);

    // The reads consume 1 + 4 + 8 + 4 = 17 bytes, so at the end the read position equals the size.
    DPacket in(out.get_buff(), out.get_length());
    char z = 0;
    int i = 0;
    long long ll = 0;
    char tail[5] = {0};
    in.read(&z, 1);
    in >> i >> ll;
    in.read(tail, 4);
    EXPECT_EQ('z', z);
    EXPECT_EQ(-123456, i);
    EXPECT_EQ(0x0102030405060708LL, ll);
    EXPECT_STREQ("tail", tail);
    EXPECT_EQ(in.get_size(), in.get_read_pos());
}

TEST(DPacketTest, ReadsPastTheSizeStop)
{
    const char data[6] = {1, 2, 3, 4, 5, 6};
    DPacket in(data, sizeof(data));
    char buf[8];
    // After 4 of the 6 bytes only 2 remain, fewer than an int, a long long or a 3-byte read needs.
    in.read(buf, 4);
    int v = 0;
    long long w = 0;
    EXPECT_DEATH(in.read<int>(v), "\\(m_rPos\\+sizeof\\(TYPE\\)\\)<=m_size.*include/mem/DPacket, line 58");
    EXPECT_DEATH(in.read<long long>(w), "line 58");
    EXPECT_DEATH(in.read(buf, 3), "\\(m_rPos\\+len\\) <= m_size.*src/mem/DPacket, line 50");
    // 4 + (UINT32_MAX - 1) wraps to 2, which a summed check would accept.
    EXPECT_DEATH(in.read(buf, UINT32_MAX - 1), "line 50");
    in.read(buf, 2);
    EXPECT_EQ(6u, in.get_read_pos());
    // A zero-length read at the very end is accepted.
    in.read(buf, 0);
}
