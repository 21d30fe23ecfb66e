// Game-packet POSTs and downloads through the loopback HTTP gateway.
#include <gtest/gtest.h>

#include "../NetTestHost.h"
#include "PBMessage.pb.h"
#include "PacketFactoryManager.h"
#include "TestGameServer.h"

namespace {

// Builds a raw HTTP/1.1 reply that closes the connection. Content-Length is counted from
// body.size() unless withLength is false, which lets a case drop it. Each extra header must
// already end in CRLF, since only the blank line before the body is appended here.
std::string RawReply(int status, const std::string& headers, const std::string& body, bool withLength = true)
{
    std::string out = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n";
    if (withLength) {
        out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return out + headers + "\r\n" + body;
}

class HttpTransportTest : public testing::Test
{
protected:
    // The server lifetime is forced to 30 s whatever the caller passed. The server starts before
    // its URL is copied into the host. The factory manager is emptied before the recording
    // factories are registered, so every listed type, including download type 19999, ends up in
    // handled.
    void StartServer(testserver::Config config = testserver::Config())
    {
        config.lifetimeSeconds = 30;
        ASSERT_TRUE(server.Start(config));
        net = new NetSystem;
        net->SetHost(&host);
        ASSERT_TRUE(net->Init());
        host.serverURL = server.GetAccountURL();
        // Recording handlers in place of the native ones.
        PacketFactoryManager& manager = PacketFactoryManager::Instance();
        manager.Destroy();
        for (int type : {20000, 20002, 20004, 21602, 19999}) {
            manager.Register(new RecordingFactory(type, &handled));
        }
    }
    // net stays null when StartServer failed before creating it, so it is only destroyed when it
    // exists; the server is stopped in every case.
    void TearDown() override
    {
        if (net != nullptr) {
            net->Destroy();
            delete net;
        }
        server.Stop();
    }
    // Idle means no HTTP transfer is in flight and none waits in the send queue; the tests tick
    // until this holds before checking results.
    bool Idle()
    {
        return net->GetHttpRequestCount() == 0 && net->GetHttpSendQueueSize() == 0;
    }
    // Sends an account login for user with password "pw" and expects a reply of type 21602.
    void Post(const std::string& user)
    {
        CS21601 login;
        login.set_username(user);
        login.set_password("pw");
        login.set_mid("");
        net->SendHTTPPacket(21601, 21602, login);
    }

    RecordingHost host;
    NetSystem* net = nullptr;
    testserver::TestGameServer server;
    std::vector<std::pair<int, std::string>> handled;
};

TEST_F(HttpTransportTest, AccountLoginRoundTripCarriesTheSession)
{
    StartServer();
    Post("alice");
    Post("bob");
    net->Tick();
    // One POST at a time: the second waits for the first to complete.
    EXPECT_EQ(1u, net->GetHttpRequestCount());
    EXPECT_EQ(1u, net->GetHttpSendQueueSize());
    // Waiting until two replies are handled and nothing is queued shows that the held-back POST
    // went out once the first completed.
    ASSERT_TRUE(TickUntil(*net, [&] { return Idle() && handled.size() == 2; }));

    ASSERT_EQ(2u, handled.size());
    SC21602 first;
    ASSERT_TRUE(first.ParseFromString(handled[0].second));
    EXPECT_EQ("uuid-alice", first.uuid());
    EXPECT_EQ("alice", first.username());
    const auto requests = server.GetHttpRequests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("POST", requests[0].method);
    EXPECT_EQ("21601", requests[0].headers.at("opcode"));
    // Before the first reply the session id is empty, and a header without a
    // value is not sent at all.
    EXPECT_EQ(0u, requests[0].headers.count("kwsid"));
    // The second request carries S1, which the first reply set, and the id held afterwards, S2,
    // comes from the second reply.
    EXPECT_EQ("S1", requests[1].headers.at("kwsid"));
    EXPECT_EQ("S2", net->GetSessionId());
    EXPECT_EQ(0, host.requestFailed);
}

TEST_F(HttpTransportTest, RejectedRepliesCallRequestFailedAndHandleNothingMore)
{
    struct Case
    {
        const char* name;
        std::string raw;
        std::vector<int> handledTypes;
        std::string session;
    };
    const std::string ok = "KWSID: next\r\nopcode: 20002-3\r\n";
    // The expected session is only checked when it is not empty. Status, length, missing-header
    // and cap failures happen before KWSID is taken, while opcode and slice failures have already
    // stored "next". In "slice past the body" the first slice takes 1 of the 3 bytes and the
    // second would need 9 more, so only 20002 is handled.
    const Case cases[] = {
        {"status 500", RawReply(500, ok, "abc"), {}, ""},
        {"no content length", RawReply(200, ok, "abc", false), {}, ""},
        {"no session header", RawReply(200, "opcode: 20002-3\r\n", "abc"), {}, ""},
        {"no opcode header", RawReply(200, "KWSID: next\r\n", "abc"), {}, "next"},
        {"slice past the body", RawReply(200, "KWSID: next\r\nopcode: 20002-1|20004-9|20000-1\r\n", "abc"), {20002},
         "next"},
        {"negative slice", RawReply(200, "KWSID: next\r\nopcode: 20002--1\r\n", "abc"), {}, "next"},
        {"header over the cap", RawReply(200, "X-Fill: " + std::string(1100 * 1024, 'f') + "\r\n" + ok, "abc"), {},
         ""},
        {"body over the cap", RawReply(200, ok, std::string(17 * 1024 * 1024, 'b')), {}, ""},
    };
    size_t index = 0;
    testserver::Config config;
    // The responder captures index by reference, so each POST is answered with the current case's
    // reply; the TickUntil on Idle keeps index from advancing before the answer is sent.
    config.httpResponder = [&](const testserver::HttpRequestRecord&) { return cases[index].raw; };
    StartServer(config);
    for (; index < sizeof(cases) / sizeof(cases[0]); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        handled.clear();
        host.requestFailed = 0;
        Post("carol");
        ASSERT_TRUE(TickUntil(*net, [&] { return Idle(); }));
        std::vector<int> types;
        for (const auto& h : handled) {
            types.push_back(h.first);
        }
        EXPECT_EQ(c.handledTypes, types);
        // Each rejected reply reports exactly one failure, with the counter reset at the start of
        // every case.
        EXPECT_EQ(1, host.requestFailed);
        if (!c.session.empty()) {
            EXPECT_EQ(c.session, net->GetSessionId());
        }
    }
}

TEST_F(HttpTransportTest, PostThatCannotStartOrConnectIsReportedAsFailed)
{
    StartServer();
    // A URL longer than the transfer library accepts fails the set-up.
    host.serverURL = "http://127.0.0.1/" + std::string(9 * 1000 * 1000, 'a');
    Post("dave");
    net->Tick();
    // The set-up failure is reported within the same tick, and no transfer remains afterwards, so
    // the client is idle at once.
    EXPECT_EQ(1, host.requestFailed);
    EXPECT_TRUE(host.HasLogContaining("NET: Starting Send Failed, set easy curl url error"));
    EXPECT_TRUE(Idle());

    // Nothing listens on the gateway any more: the transfer fails.
    const std::string url = server.GetAccountURL();
    server.Stop();
    host.serverURL = url;
    Post("dave");
    ASSERT_TRUE(TickUntil(*net, [&] { return Idle(); }));
    // This second failure comes from the transfer itself after several ticks, and no reply reaches
    // a handler.
    EXPECT_EQ(2, host.requestFailed);
    EXPECT_TRUE(handled.empty());
}

TEST_F(HttpTransportTest, DownloadGoesToTheHandlerOfItsType)
{
    StartServer();
    // StartDownLoadURL returns 1 when the download starts; the document goes whole to the factory
    // registered for type 19999.
    ASSERT_EQ(1, net->StartDownLoadURL(19999, server.GetServerListURL()));
    ASSERT_TRUE(TickUntil(*net, [&] { return Idle(); }));
    ASSERT_EQ(1u, handled.size());
    EXPECT_EQ(19999, handled[0].first);
    EXPECT_NE(std::string::npos, handled[0].second.find("<serverlist>"));
    const auto requests = server.GetHttpRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET", requests[0].method);
    // The GET must not list gzip in its Accept-Encoding header.
    EXPECT_EQ(std::string::npos, requests[0].headers.at("accept-encoding").find("gzip"));

    // A missing document reaches the handler's failure operation.
    handled.clear();
    ASSERT_EQ(1, net->StartDownLoadURL(19999, "http://127.0.0.1:" + std::to_string(server.GetHttpPort()) + "/none"));
    ASSERT_TRUE(TickUntil(*net, [&] { return Idle(); }));
    ASSERT_EQ(1u, handled.size());
    // The failure is recorded under the negated type, which tells it apart from a successful
    // download of the same type.
    EXPECT_EQ(-19999, handled[0].first);
}

} // namespace
