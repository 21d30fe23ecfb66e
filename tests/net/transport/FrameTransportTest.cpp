// The TCP side of NetSystem over a socket pair: reassembly, dispatch, bad
// length fields, a peer that goes away, the reply time-out and partial writes.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "../NetTestHost.h"
#include "PacketFactoryManager.h"

namespace {

// The three registered frame types; the kTypeStop handler also disconnects, which
// HandlerThatClosesTheConnectionEndsDispatch uses.
const int kTypeA = 20002;
const int kTypeB = 20004;
const int kTypeStop = 21108;
// host.now advances in microseconds, so kSecond is one second on the test clock.
const long long kSecond = 1000000LL;

class FrameTransportTest : public testing::Test
{
protected:
    // Each test starts with one end of a Unix stream socket pair attached to NetSystem and keeps
    // the other end as peer, which plays the server. The kTypeStop handler disconnects from inside
    // dispatch.
    void SetUp() override
    {
        net = new NetSystem;
        net->SetHost(&host);
        int sv[2];
        ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
        net->AttachSocket(sv[0]);
        peer = sv[1];
        PacketFactoryManager& manager = PacketFactoryManager::Instance();
        manager.Register(new RecordingFactory(kTypeA, &handled));
        manager.Register(new RecordingFactory(kTypeB, &handled));
        manager.Register(new RecordingFactory(kTypeStop, &handled, [this] { net->Disconnect(); }));
    }

    // Factories are removed so the next test registers on an empty manager. peer is -1 when the
    // test already closed it, which avoids closing it twice.
    void TearDown() override
    {
        PacketFactoryManager::Instance().Destroy();
        net->Destroy();
        delete net;
        if (peer >= 0) {
            close(peer);
        }
    }

    // Keeps writing until every byte is out, since write may take fewer than asked; a zero or
    // negative result fails the test.
    void Write(const std::string& bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(peer, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<size_t>(n);
        }
    }

    // Drains whatever the peer can read right now. With MSG_DONTWAIT, recv returns -1 at once when
    // nothing is buffered and 0 after the other end closed; either ends the loop.
    std::string ReadAvailable()
    {
        std::string out;
        char buf[65536];
        for (;;) {
            const ssize_t n = recv(peer, buf, sizeof(buf), MSG_DONTWAIT);
            if (n <= 0) {
                return out;
            }
            out.append(buf, static_cast<size_t>(n));
        }
    }

    RecordingHost host;
    NetSystem* net = nullptr;
    int peer = -1;
    std::vector<std::pair<int, std::string>> handled;
};

// A stream of three frames (one larger than any pooled buffer, one empty)
// arrives in pieces of different sizes; every frame is dispatched once, in
// order, with its exact payload.
TEST_F(FrameTransportTest, ReassemblesFramesWhateverTheReadSizes)
{
    // One frame beyond any pooled buffer, one beyond the socket read size.
    const std::string big(3000, 'x');
    // i * 13 truncated to char cycles through all 256 byte values, zeros included, so a wrong
    // offset during reassembly changes the payload.
    std::string huge(40000, '\0');
    for (size_t i = 0; i < huge.size(); ++i) {
        huge[i] = static_cast<char>(i * 13);
    }
    const std::string stream = Frame(kTypeA, "abc") + Frame(kTypeB, "") + Frame(kTypeA, big) + Frame(kTypeB, huge);
    const std::vector<std::pair<int, std::string>> expected = {
        {kTypeA, "abc"}, {kTypeB, ""}, {kTypeA, big}, {kTypeB, huge}};

    // Chunk sizes run from one byte to the whole stream. Size 7 cuts through heads, 4096 and 20000
    // cut through the 40000-byte payload, and stream.size() delivers everything in one write.
    for (size_t chunk : {size_t(1), size_t(7), size_t(4096), size_t(20000), stream.size()}) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        handled.clear();
        for (size_t at = 0; at < stream.size(); at += chunk) {
            Write(stream.substr(at, chunk));
            // With one-byte chunks a tick runs only at every 97th byte and after the last byte;
            // larger chunks tick after each write. The final chunk always ticks, so every frame is
            // complete before the check.
            if (chunk > 1 || at % 97 == 0 || at + chunk >= stream.size()) {
                net->Tick();  // one byte at a time: several bytes per tick as well
            }
        }
        EXPECT_EQ(expected, handled);
        EXPECT_GE(net->GetSocket(), 0);
        // No partial frame is left after a pass, so the next pass starts on a frame boundary.
        EXPECT_FALSE(net->GetReceiver().HasPartialFrame());
    }
    EXPECT_EQ(0, host.CountEvents(kEventShowAlertWindow));
}

TEST_F(FrameTransportTest, SeveralFramesInOneWriteAreDispatchedInTheSameTick)
{
    // All three frames arrive in one write, so a single tick must dispatch all of them.
    Write(Frame(kTypeA, "1") + Frame(kTypeB, "2") + Frame(kTypeA, "3"));
    net->Tick();
    const std::vector<std::pair<int, std::string>> expected = {{kTypeA, "1"}, {kTypeB, "2"}, {kTypeA, "3"}};
    EXPECT_EQ(expected, handled);
}

// A length field below the head size or above the cap closes the connection
// with the alert event instead of waiting for (or allocating) that length.
TEST_F(FrameTransportTest, LengthFieldOutOfRangeClosesTheConnection)
{
    struct Case
    {
        uint32_t length;
        bool accepted;
    };
    // Lengths 0, 3 and 7 are below the 8-byte head, 8 is a head with an empty payload, and the
    // last two are above the cap. Rejecting 4 MiB + 1 puts the cap at 4 MiB or below.
    const Case cases[] = {{0, false}, {3, false}, {7, false}, {8, true}, {0x7fffffffu, false},
                          {4u * 1024u * 1024u + 1u, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        // A rejected case leaves the socket closed, so a fresh pair is attached before the next
        // case.
        if (net->GetSocket() < 0) {
            close(peer);
            int sv[2];
            ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
            net->AttachSocket(sv[0]);
            peer = sv[1];
        }
        handled.clear();
        host.events.clear();
        // Eight head bytes: the two-byte marker, a four-byte length and two type bytes. The loop
        // writes the length low byte first. Only the head is sent, so an accepted length of 8 is a
        // whole frame.
        std::string head = "ZR" + std::string(4, '\0') + std::string("\x22\x4e", 2);
        for (int i = 0; i < 4; ++i) {
            head[2 + i] = static_cast<char>((c.length >> (8 * i)) & 0xff);
        }
        Write(head);
        net->Tick();
        if (c.accepted) {
            ASSERT_EQ(1u, handled.size());
            EXPECT_EQ("", handled[0].second);
            EXPECT_GE(net->GetSocket(), 0);
            EXPECT_EQ(0, host.CountEvents(kEventShowAlertWindow));
        } else {
            EXPECT_TRUE(handled.empty());
            EXPECT_EQ(-1, net->GetSocket());
            EXPECT_EQ(std::vector<int>{kEventShowAlertWindow}, host.EventIds());
            EXPECT_TRUE(host.HasLogContaining("Bad frame length"));
            EXPECT_FALSE(net->GetReceiver().HasPartialFrame());
        }
    }
}

TEST_F(FrameTransportTest, PeerClosingMidFrameDisconnectsAndDropsThePartialFrame)
{
    const std::string frame = Frame(kTypeA, std::string(100, 'p'));
    // One whole frame plus the first 40 bytes of the next leaves a partial frame after the tick.
    Write(Frame(kTypeB, "whole") + frame.substr(0, 40));
    net->Tick();
    ASSERT_TRUE(net->GetReceiver().HasPartialFrame());
    close(peer);
    peer = -1;
    // This tick reads end of file: the connection closes, the 40 buffered bytes are dropped and
    // one alert is raised, while the frame handled before stays handled.
    net->Tick();
    const std::vector<std::pair<int, std::string>> expected = {{kTypeB, "whole"}};
    EXPECT_EQ(expected, handled);
    EXPECT_EQ(-1, net->GetSocket());
    EXPECT_FALSE(net->GetReceiver().HasPartialFrame());
    EXPECT_EQ(std::vector<int>{kEventShowAlertWindow}, host.EventIds());
}

TEST_F(FrameTransportTest, IdlePeerClosingIsNoticedWithoutAWrite)
{
    // Nothing was sent, so the close can only be seen by a read returning end of file.
    close(peer);
    peer = -1;
    net->Tick();
    EXPECT_EQ(-1, net->GetSocket());
    EXPECT_EQ(std::vector<int>{kEventShowAlertWindow}, host.EventIds());
}

TEST_F(FrameTransportTest, HandlerThatClosesTheConnectionEndsDispatch)
{
    // The stop frame's handler disconnects mid-dispatch, so the frame behind it is never handled
    // and the receive queue is emptied.
    Write(Frame(kTypeA, "before") + Frame(kTypeStop, "") + Frame(kTypeA, "after"));
    net->Tick();
    const std::vector<std::pair<int, std::string>> expected = {{kTypeA, "before"}, {kTypeStop, ""}};
    EXPECT_EQ(expected, handled);
    EXPECT_EQ(-1, net->GetSocket());
    EXPECT_EQ(0u, net->GetRecvQueueSize());
    EXPECT_EQ(1, host.CountEvents(kEventShowAlertWindow));
}

TEST_F(FrameTransportTest, FrameOfUnknownTypeIsLoggedAndSkipped)
{
    // Type 23999 has no factory; its frame is logged and skipped, and the frame after it is still
    // dispatched.
    Write(Frame(23999, "nobody") + Frame(kTypeA, "next"));
    net->Tick();
    const std::vector<std::pair<int, std::string>> expected = {{kTypeA, "next"}};
    EXPECT_EQ(expected, handled);
    EXPECT_TRUE(host.HasLogContaining("UnRegister Packet Factory, Packet Type=23999"));
}

TEST_F(FrameTransportTest, SentFramesCarryHeadLengthAndType)
{
    // Three SendPacket forms: a string, a pointer with length 2 that sends only "xy", and a null
    // pointer with length 0 that gives an empty frame. All three leave in call order within one
    // tick.
    net->SendPacket(20001, 20002, std::string("hello"));
    net->SendPacket(20003, 20004, "xyz", 2);
    net->SendPacket(20017, 20018, nullptr, 0);
    net->Tick();
    EXPECT_EQ(Frame(20001, "hello") + Frame(20003, "xy") + Frame(20017, ""), ReadAvailable());
    EXPECT_EQ(0u, net->GetSendQueueSize());
}

TEST_F(FrameTransportTest, FrameSentWithoutConnectionIsDroppedAndLogged)
{
    // Without a connection the frame is not queued. It is only logged, and no event is raised.
    net->CloseConnection();
    host.events.clear();
    net->SendPacket(20001, 20002, std::string("lost"));
    EXPECT_EQ(0u, net->GetSendQueueSize());
    EXPECT_TRUE(host.HasLogContaining("No connection, frame dropped, Packet Type=20001"));
    EXPECT_TRUE(host.events.empty());
}

// A frame larger than the socket buffer leaves in several ticks, continuing
// from the first unsent byte, and frames keep their order.
TEST_F(FrameTransportTest, WriteThatWouldBlockContinuesInLaterTicks)
{
    // A 4096-byte send buffer makes the 512 KiB frame block many times, so each tick sends part of
    // it and the next tick resumes at the first unsent byte.
    int small = 4096;
    setsockopt(net->GetSocket(), SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
    std::string big(512 * 1024, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // A byte pattern instead of a single fill value, so a range sent twice or skipped would
        // not match.
        big[i] = static_cast<char>(i * 7);
    }
    net->SendPacket(kTypeA, 0, big);
    net->SendPacket(kTypeB, 0, std::string("tail"));
    std::string received;
    const std::string expected = Frame(kTypeA, big) + Frame(kTypeB, "tail");
    // The peer reads after every tick to free buffer space; the 100000-tick bound ends the loop if
    // sending stalls.
    for (int i = 0; i < 100000 && received.size() < expected.size(); ++i) {
        net->Tick();
        received += ReadAvailable();
    }
    EXPECT_EQ(expected.size(), received.size());
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both 512 KiB strings.
    EXPECT_TRUE(expected == received);
    EXPECT_EQ(0u, net->GetSendQueueSize());
}

TEST_F(FrameTransportTest, ReplyTimeOutClosesAfterThirtyFiveSecondsOfSilence)
{
    host.sysTexts[217] = "The server does not answer";
    net->SendPacket(kTypeA, kTypeB, std::string("request"));
    net->Tick();  // written: waiting for the reply from now on
    ASSERT_TRUE(net->IsWaitingReply());
    ReadAvailable();

    // One microsecond short of 35 s the connection stays open, and this tick writes the queued
    // request, which restarts the wait.
    host.now += 35 * kSecond - 1;
    net->SendPacket(kTypeA, kTypeB, std::string("queued"));
    net->Tick();
    EXPECT_GE(net->GetSocket(), 0);
    EXPECT_TRUE(host.events.empty());

    // The write of the second request restarted the wait; silence past 35 s
    // from there closes the connection, with the queue never sent.
    net->SendPacket(kTypeA, kTypeB, std::string("never sent"));
    // 35.5 s after the second write is past the limit. The closing tick empties the send queue, so
    // "never sent" never reaches the peer.
    host.now += 35 * kSecond + kSecond / 2;
    net->Tick();
    EXPECT_EQ(-1, net->GetSocket());
    EXPECT_EQ(0u, net->GetSendQueueSize());
    EXPECT_FALSE(net->IsWaitingReply());
    ASSERT_EQ(2u, host.events.size());
    EXPECT_EQ(kEventHideWaitingWindow, host.events[0].id);
    EXPECT_EQ(kEventShowPromptWindow, host.events[1].id);
    EXPECT_EQ(std::vector<std::string>{"25"}, host.events[1].args);
    EXPECT_EQ("The server does not answer", host.promptMessage);
    // Only the second request reached the peer after the first was drained above.
    EXPECT_EQ(Frame(kTypeA, "queued"), ReadAvailable());
}

TEST_F(FrameTransportTest, ReadableReplyStopsTheTimeOut)
{
    net->SendPacket(kTypeA, kTypeB, std::string("request"));
    net->Tick();
    ASSERT_TRUE(net->IsWaitingReply());
    // The reply arrives 20 s in. Reading it ends the wait, so the later 100 s of silence do not
    // close the connection.
    host.now += 20 * kSecond;
    Write(Frame(kTypeB, "reply"));
    net->Tick();
    EXPECT_FALSE(net->IsWaitingReply());
    host.now += 100 * kSecond;
    net->Tick();
    EXPECT_GE(net->GetSocket(), 0);
    EXPECT_TRUE(host.events.empty());
}

} // namespace

namespace {

// A reply still awaited when a connection closes must not time out the next
// connection the moment it is made.
TEST_F(FrameTransportTest, WaitOnAClosedConnectionDoesNotCarryOver)
{
    net->SendPacket(kTypeA, kTypeB, std::string("request"));
    net->Tick();
    ASSERT_TRUE(net->IsWaitingReply());
    // Closing ends the wait. Otherwise the 60 s that pass would exceed the limit at the first tick
    // on the new pair.
    net->CloseConnection();
    close(peer);
    host.now += 60 * kSecond;

    int sv[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
    net->AttachSocket(sv[0]);
    peer = sv[1];
    net->SendPacket(kTypeA, kTypeB, std::string("again"));
    net->Tick();
    EXPECT_GE(net->GetSocket(), 0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(Frame(kTypeA, "again"), ReadAvailable());
}

} // namespace

namespace {

// A descriptor numbered beyond the size of a select set still works.
TEST_F(FrameTransportTest, HighNumberedDescriptorIsServed)
{
    rlimit limit;
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &limit));
    // A descriptor number 100 above FD_SETSIZE, which a select set cannot hold. The soft
    // descriptor limit is raised past it when the hard limit allows; otherwise the test is
    // skipped.
    const int high = FD_SETSIZE + 100;
    if (limit.rlim_cur <= static_cast<rlim_t>(high)) {
        rlimit raised = limit;
        raised.rlim_cur = std::min<rlim_t>(limit.rlim_max, high + 1);
        if (raised.rlim_cur <= static_cast<rlim_t>(high) || setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            GTEST_SKIP() << "no descriptor numbers above " << FD_SETSIZE << " here";
        }
    }
    int sv[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
    // dup2 puts one end of the pair at the high number, and the original is closed so that only
    // the high descriptor refers to that end.
    ASSERT_EQ(high, dup2(sv[0], high));
    close(sv[0]);
    net->AttachSocket(high);
    // The fixture's old peer is closed and replaced by the other end of the new pair.
    close(peer);
    peer = sv[1];
    Write(Frame(kTypeA, "far"));
    net->SendPacket(kTypeB, 0, std::string("back"));
    // A single tick must both read the incoming frame and write the outgoing one on the high
    // descriptor.
    net->Tick();
    const std::vector<std::pair<int, std::string>> expected = {{kTypeA, "far"}};
    EXPECT_EQ(expected, handled);
    EXPECT_EQ(Frame(kTypeB, "back"), ReadAvailable());
}

} // namespace
