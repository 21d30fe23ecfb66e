// The default host over the real core systems: settings and the account file
// through VariableSystem, events through EventSystem, time through the
// installable system clock.
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../NetTestHost.h"
#include "EventSystem.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"
#include "PlatformPaths.h"
#include "SystemClock.h"
#include "VariableSystem.h"

namespace {

// The event system takes a plain function, so the recorder writes to this global; SetUp clears it
// after registering.
std::vector<std::pair<int, std::list<std::string>>> g_Events;

void RecordEvent(int id, const std::string&, std::list<std::string>& args)
{
    g_Events.emplace_back(id, args);
}

// Time moves only when a test adds microseconds to now, so timeouts can be crossed without
// waiting.
class HandClock : public ISystemClock
{
public:
    long long now = 1700000000LL * 1000000LL;
    long long GetMicroSecond() const override { return now; }
};

class CoreHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, which gives each test its own root for the resource
        // and document directories.
        std::string pattern = (std::filesystem::temp_directory_path() / "net-core-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        root = pattern + "/";
        std::filesystem::create_directories(root + "res/resource/config");
        std::filesystem::create_directories(root + "doc");
        // The system file sets ServerConnectTime to 5, which the first test reads back in place of
        // the fallback 30.
        std::ofstream(root + "res/resource/config/system.xml")
            << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<SYS>\n  <ServerConnectTime value=\"5\" />\n</SYS>\n";
        PlatformPaths::SetResourceDir(root + "res/");
        PlatformPaths::SetDocumentDir(root + "doc/");
        // The hand clock is installed before the network is created and removed only after it is
        // deleted.
        SystemClock::Install(&clock);
        variables = new VariableSystem;
        ASSERT_TRUE(variables->Init());
        events = new EventSystem;
        // Only these four events reach RecordEvent; any other event fired during a test is not
        // recorded.
        for (int id : {kEventPopSysText, kEventHideWaitingWindow, kEventShowPromptWindow, kEventShowAlertWindow}) {
            events->RegisterEvent(id, &RecordEvent, "net-test");
        }
        g_Events.clear();
        player = new LocalPlayerDataManager(false, false);
        net = new NetSystem;  // no host set: the default one
    }
    void TearDown() override
    {
        delete net;
        delete player;
        delete events;
        delete variables;
        SystemClock::Install(nullptr);
        PlatformPaths::SetResourceDir("");
        PlatformPaths::SetDocumentDir("");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string AccountFile() const
    {
        std::ifstream in(root + "doc/account.xml");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string root;
    HandClock clock;
    VariableSystem* variables = nullptr;
    EventSystem* events = nullptr;
    LocalPlayerDataManager* player = nullptr;
    NetSystem* net = nullptr;
};

TEST_F(CoreHostTest, LoginReplyWritesTheAccountFileAndFiresThroughTheEventSystem)
{
    // 5 comes from system.xml through VariableSystem; 30 would mean the file was not read.
    EXPECT_EQ(5, net->GetHost().GetIntVariable(NetHost::kSystemConfig, "SYS", "ServerConnectTime", 30));
    // Server id "4" is expected to appear as PassServerId4 in the account file and as 4 under
    // LastServerId.
    player->serverId = "4";
    SC20004 reply;
    reply.mutable_player()->set_nickname("Hero");
    const std::string payload = reply.SerializeAsString();
    GCLoginPacketFactory handler;
    handler.Handle(payload.data(), static_cast<int>(payload.size()));

    const std::string account = AccountFile();
    EXPECT_NE(std::string::npos, account.find("PassServerId4"));
    EXPECT_NE(std::string::npos, account.find("LastServerId"));
    int last = 0;
    EXPECT_TRUE(variables->GetVariable(4, "ServerId", "LastServerId", &last));
    EXPECT_EQ(4, last);
    bool logined = false;
    EXPECT_TRUE(variables->GetVariable(5, "NET", "isLogined", &logined));
    EXPECT_TRUE(logined);
    ASSERT_EQ(1u, g_Events.size());
    EXPECT_EQ(kEventPopSysText, g_Events[0].first);
    EXPECT_EQ("1", g_Events[0].second.back());
}

TEST_F(CoreHostTest, ReplyTimeOutReadsTheSystemClock)
{
    int sv[2];
    // A connected socket pair gives the network a live socket with no server behind it; the test
    // keeps the other end.
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
    net->AttachSocket(sv[0]);
    net->SendPacket(20017, 20018, std::string());
    // The tick writes the frame and starts waiting for its reply.
    net->Tick();
    ASSERT_TRUE(net->IsWaitingReply());
    // Moving the clock 36 seconds ahead crosses the reply timeout, so the next tick closes the
    // socket and fires the two events.
    clock.now += 36LL * 1000000LL;
    net->Tick();
    EXPECT_EQ(-1, net->GetSocket());
    ASSERT_EQ(2u, g_Events.size());
    EXPECT_EQ(kEventHideWaitingWindow, g_Events[0].first);
    EXPECT_EQ(kEventShowPromptWindow, g_Events[1].first);
    EXPECT_EQ(std::list<std::string>{"25"}, g_Events[1].second);
    close(sv[1]);
}

} // namespace
