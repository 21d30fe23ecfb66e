// Connection attempts on the connector thread against the loopback server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../NetTestHost.h"
#include "PBMessage.pb.h"
#include "PacketFactoryManager.h"
#include "TCPConnectorThread.h"
#include "TestGameServer.h"

namespace {

// A loopback port with nothing listening on it.
int ClosedPort()
{
    // Binding with the zeroed port lets the kernel pick a free loopback port, getsockname reads
    // back which one, and closing the socket without ever listening leaves that port with nothing
    // behind it, so a connect there is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    // The port comes back in network byte order and is turned into a host-order number for the
    // connect calls.
    return ntohs(addr.sin_port);
}

// Each test gets its own loopback server and a NetSystem whose host is the RecordingHost, so the
// events, logs and variables the network uses all pass through host.
class ConnectorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        testserver::Config config;
        config.lifetimeSeconds = 30;
        // The tests only look at the frames the server records through GetReceivedFrames, never at
        // anything it sends back.
        config.answerGameRequests = false;
        ASSERT_TRUE(server.Start(config));
        // The NetSystem lives on the heap because the abandon test destroys and replaces it
        // mid-test; TearDown deletes whatever net points to, so a test that frees it must leave a
        // fresh one behind.
        net = new NetSystem;
        net->SetHost(&host);
    }
    void TearDown() override
    {
        // The packet factory singleton is cleared before the network is destroyed and deleted, and
        // the server is stopped last, once the client side is gone.
        PacketFactoryManager::Instance().Destroy();
        net->Destroy();
        delete net;
        server.Stop();
    }

    // The server keeps every frame since Start, so n is a running total for the whole test, not a
    // count of new frames; the result is false if TickUntil gives up first.
    bool WaitForFrames(size_t n)
    {
        return TickUntil(*net, [&] { return server.GetReceivedFrames().size() >= n; });
    }

    RecordingHost host;
    NetSystem* net = nullptr;
    testserver::TestGameServer server;
};

TEST_F(ConnectorTest, ConnectsByAddressAndSendsTheGameLoginFirstInLine)
{
    // The attempt runs on the connector thread, so IsConnecting is already true when the call
    // returns.
    net->ConnectServerByIP("127.0.0.1", server.GetGamePort());
    ASSERT_TRUE(net->IsConnecting());
    // A second attempt while the first runs changes nothing.
    net->ConnectServerByIP("127.0.0.1", ClosedPort());
    // Frames sent during the attempt wait for the connection.
    net->SendPacket(20017, 20018, std::string());
    // The frame waits in the send queue because no socket exists yet to write it to.
    EXPECT_EQ(1u, net->GetSendQueueSize());

    // Two frames are expected: the one queued above and the 20001 frame the network sends itself
    // once connected; the closed-port attempt adds nothing.
    ASSERT_TRUE(WaitForFrames(2));
    EXPECT_FALSE(net->IsConnecting());
    EXPECT_GE(net->GetSocket(), 0);
    const auto frames = server.GetReceivedFrames();
    // The frame queued during the attempt reaches the server before the 20001 frame.
    EXPECT_EQ(20017, frames[0].type);
    EXPECT_EQ(20001, frames[1].type);
    // Success fires no host events and shows only in the log.
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.HasLogContaining("Connect Server Succeed"));
}

TEST_F(ConnectorTest, ConnectsByHostNameWhateverTheConnectBoundSetting)
{
    // Absent, out of range either way: the attempt runs and connects.
    const char* const settings[] = {nullptr, "2147483647", "-5", "0"};
    // seen is the number of frames the server already holds, so each round looks only at the one
    // frame its own connect adds.
    size_t seen = 0;
    for (const char* setting : settings) {
        SCOPED_TRACE(setting != nullptr ? setting : "absent");
        // The first setting is null, so the first round runs with no ServerConnectTime variable at
        // all; later rounds overwrite the same key.
        if (setting != nullptr) {
            host.variables[std::make_tuple(3, std::string("SYS"), std::string("ServerConnectTime"))] = setting;
        }
        // Each round starts from a closed connection, so its connect is a new attempt and not one
        // made while the previous socket is open.
        net->CloseConnection();
        net->ConnectServerByURL("localhost", server.GetGamePort());
        ASSERT_TRUE(WaitForFrames(seen + 1));
        // Whatever the setting, each connect is expected to put exactly one 20001 frame at
        // position seen.
        EXPECT_EQ(20001, server.GetReceivedFrames()[seen].type);
        ++seen;
    }
}

TEST_F(ConnectorTest, RefusedConnectFailsWithEventsAndDropsWaitingFrames)
{
    net->ConnectServerByIP("127.0.0.1", ClosedPort());
    // The frame queued during the failing attempt is expected to be dropped, not kept for a later
    // connection.
    net->SendPacket(20017, 20018, std::string());
    ASSERT_TRUE(TickUntil(*net, [&] { return !net->IsConnecting(); }));
    EXPECT_EQ(-1, net->GetSocket());
    EXPECT_EQ(0u, net->GetSendQueueSize());
    // Failure hides the waiting window and then shows an alert, in that order.
    EXPECT_EQ((std::vector<int>{kEventHideWaitingWindow, kEventShowAlertWindow}), host.EventIds());
    EXPECT_TRUE(host.HasLogContaining("FailedType=-5"));
}

// Closing or destroying while the worker runs leaves it nothing freed to
// touch; the abandoned socket is closed by the worker, never handed over.
TEST_F(ConnectorTest, AttemptAbandonedByCloseOrDestroy)
{
    // Twenty rounds of closing right after starting let the worker be at different points when the
    // close lands.
    for (int round = 0; round < 20; ++round) {
        net->ConnectServerByIP("127.0.0.1", server.GetGamePort());
        net->CloseConnection();
        // Closing ends the attempt at once, without waiting for the worker.
        EXPECT_FALSE(net->IsConnecting());
        // A tick after the close must not pick up any socket the worker still produces.
        net->Tick();
        EXPECT_EQ(-1, net->GetSocket());
    }
    // The fixture's instance is destroyed here so the second loop can check Destroy on instances
    // of its own.
    net->Destroy();
    delete net;
    for (int round = 0; round < 20; ++round) {
        NetSystem* other = new NetSystem;
        other->SetHost(&host);
        other->ConnectServerByIP("127.0.0.1", server.GetGamePort());
        // Destroy follows the connect directly, while the worker is normally still running.
        other->Destroy();
        delete other;
    }
    // TearDown destroys and deletes net, so a live instance is put back.
    net = new NetSystem;
    net->SetHost(&host);
    EXPECT_TRUE(host.events.empty());
    // No abandoned attempt sent a frame, not even the 20001 frame a finished connect sends.
    EXPECT_TRUE(server.GetReceivedFrames().empty());
}

TEST_F(ConnectorTest, GameLoginFieldsFollowTheLoginChannel)
{
    // channel is the LoginChannelType setting; sent says whether a 20001 frame is expected;
    // platformType and channelFields give its expected platformtype and whether it carries the SDK
    // fields in place of sessionid.
    struct Case
    {
        int channel;
        bool sent;
        int platformType;
        bool channelFields;
    };
    // Channels 0 to 2 get a 20001 frame, while -1 and 3, just outside that range, get none; only
    // channel 2 switches to the SDK fields.
    const Case cases[] = {{-1, false, 0, false}, {0, true, 0, false}, {1, true, 1, false},
                          {2, true, 2, true},    {3, false, 0, false}};
    // These settings matter only for channel 2, whose frame copies them into sdkversion, tuiguanid
    // and clienttype.
    host.variables[std::make_tuple(5, std::string("SYS"), std::string("VEXOVersion"))] = "1.08";
    host.variables[std::make_tuple(5, std::string("SYS"), std::string("PromotionID"))] = "7933290566";
    host.variables[std::make_tuple(3, std::string("SYS"), std::string("AppChannelType"))] = "ios";
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel));
        host.variables[std::make_tuple(3, std::string("SYS"), std::string("LoginChannelType"))] =
            std::to_string(c.channel);
        net->CloseConnection();
        net->ConnectServerByIP("127.0.0.1", server.GetGamePort());
        // The connect is waited out first, so the marker below goes out on the new socket instead
        // of queueing behind the attempt.
        ASSERT_TRUE(TickUntil(*net, [&] { return !net->IsConnecting(); }));
        ASSERT_GE(net->GetSocket(), 0);
        // A marker frame behind the login shows that everything before it arrived.
        net->SendPacket(20019, 20020, std::string());
        // The wait covers the marker plus the 20001 frame when one is expected.
        ASSERT_TRUE(WaitForFrames(seen + (c.sent ? 2 : 1)));
        const auto frames = server.GetReceivedFrames();
        // With no 20001 frame the marker is the first new frame, which shows that none was sent.
        if (!c.sent) {
            EXPECT_EQ(20019, frames[seen].type);
            seen += 1;
            continue;
        }
        ASSERT_EQ(20001, frames[seen].type);
        CS20001 login;
        ASSERT_TRUE(login.ParseFromString(frames[seen].payload));
        // Two frames are passed over: the 20001 frame and the marker behind it.
        seen += 2;
        EXPECT_EQ(c.platformType, login.platformtype());
        EXPECT_EQ("1.2.0", login.version());
        // sdkversion and sessionid are checked as exclusive, so each frame carries one or the
        // other.
        EXPECT_EQ(c.channelFields, login.has_sdkversion());
        EXPECT_EQ(!c.channelFields, login.has_sessionid());
        if (c.channelFields) {
            EXPECT_EQ("1.08", login.sdkversion());
            EXPECT_EQ("7933290566", login.tuiguanid());
            EXPECT_EQ("ios", login.clienttype());
        }
    }
}

} // namespace

namespace {

// Frames a client writes just before it closes are still recorded.
TEST(TestServerTest, RecordsFramesWrittenJustBeforeTheClose)
{
    testserver::TestGameServer server;
    testserver::Config config;
    config.lifetimeSeconds = 30;
    config.answerGameRequests = false;
    ASSERT_TRUE(server.Start(config));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(server.GetGamePort()));
    // Each round opens a fresh connection, writes one whole frame and closes at once.
    const int rounds = 20;
    for (int i = 0; i < rounds; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(0, connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)));
        // Round i carries i bytes of payload, so round 0 sends a frame with an empty payload.
        const std::string bytes = testserver::TestGameServer::EncodeFrame(20017, std::string(i, 'x'));
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()), write(fd, bytes.data(), bytes.size()));
        close(fd);
    }
    // The server records frames on its own schedule, so the test polls for up to ten seconds
    // before comparing counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.GetReceivedFrames().size() < static_cast<size_t>(rounds) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(static_cast<size_t>(rounds), server.GetReceivedFrames().size());
    server.Stop();
}

// A listener whose accept queue is full drops further connection requests,
// so a connect to it blocks until its bound ends the attempt.
TEST(ConnectorBoundTest, ConnectThatHangsEndsAtItsBound)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)));
    // A backlog of zero gives the smallest accept queue the kernel allows, and nothing ever
    // accepts from it.
    ASSERT_EQ(0, listen(listener, 0));
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len));
    std::vector<int> fillers;
    // Four non-blocking connects fill that queue; their results are ignored because a non-blocking
    // connect need not complete at once.
    for (int i = 0; i < 4; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        fillers.push_back(fd);
    }

    // The last argument is the bound; the checks below expect GetConnectTime to report at least
    // 0.25 and under 5 once the attempt ends.
    auto connector = TCPConnectorThread::Create("", "127.0.0.1", ntohs(addr.sin_port), 300);
    ASSERT_TRUE(connector->Start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (connector->GetState() == TCPConnectorThread::kRunning && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A hung connect ends as an ordinary connect failure, not with some other code.
    EXPECT_EQ(TCPConnectorThread::kFailed, connector->GetState());
    EXPECT_EQ(TCPConnectorThread::kConnectFailed, connector->GetFailureCode());
    EXPECT_GE(connector->GetConnectTime(), 0.25f);
    EXPECT_LT(connector->GetConnectTime(), 5.0f);
    // The fillers and the listener are closed only after the connector is done with the port.
    for (int fd : fillers) {
        close(fd);
    }
    close(listener);
}

} // namespace
