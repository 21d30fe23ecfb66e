// The login road end to end against the loopback server: account login over
// HTTP, the server list, the TCP game login to the lobby, the new-role path,
// the refusal, the stop message and the reply time-out.
#include <gtest/gtest.h>

#include <algorithm>

#include "../NetTestHost.h"
#include "LocalPlayerDataManager.h"
#include "PBMessage.pb.h"
#include "PacketFactoryManager.h"
#include "TestGameServer.h"

namespace {

// The login procedure's part: the account reply asks for the server list.
class LoginHost : public RecordingHost
{
public:
    // URL the server-list download uses; Start fills it from the test server.
    std::string serverListURL;
    // Records the call through the base class, then starts download type 19999 on the NetSystem
    // singleton, so the account reply leads straight into the server-list download.
    void RequestServerList() override
    {
        RecordingHost::RequestServerList();
        NetSystem::GetSingletonPtr()->StartDownLoadURL(19999, serverListURL);
    }
};

// App bridge whose only recording member is PlayVideo, so the new-role test can see which video
// path was played.
class VideoBridge : public IPlayerAppBridge
{
public:
    std::vector<std::string> videos;
    void ResetGuide() override {}
    void SetTimeScale(float) override {}
    void OpenUrl(const char*) override {}
    void PlayVideo(const char* path) override { videos.push_back(path); }
};

class LoginRoadTest : public testing::Test
{
protected:
    // Creates the server first, then the player data with its bridge, then NetSystem. sysTexts
    // entry 2 supplies the text the lobby test expects in its first PopSysText.
    void Start(testserver::Config config)
    {
        config.lifetimeSeconds = 30;
        ASSERT_TRUE(server.Start(config));
        host.serverURL = server.GetAccountURL();
        host.serverListURL = server.GetServerListURL();
        host.sysTexts[2] = "Welcome back";
        player = new LocalPlayerDataManager(false, false);
        player->SetAppBridge(&bridge);
        net = new NetSystem;
        net->SetHost(&host);
        ASSERT_TRUE(net->Init());
    }
    // Tears down in reverse order: NetSystem, the player data, then the server. net is null if
    // Start stopped at a failed assertion.
    void TearDown() override
    {
        if (net != nullptr) {
            net->Destroy();
            delete net;
        }
        delete player;
        server.Stop();
    }

    // Account login and server list, then the connection to the preselected server.
    void LoginAndConnect(const std::string& user)
    {
        CS21601 login;
        login.set_username(user);
        login.set_password("secret");
        login.set_mid("");
        net->SendHTTPPacket(21601, 21602, login);
        // Waits for the choose-server window. By then the server list has been read and
        // player->serverIp and serverPort hold the preselected server for the TCP connection.
        ASSERT_TRUE(TickUntil(*net, [&] { return host.CountEvents(kEventShowChooseServerWindow) == 1; }));
        net->ConnectServerByIP(player->serverIp, player->serverPort);
    }

    // Types of the frames the game server received, in arrival order.
    std::vector<int> ReceivedTypes() const
    {
        std::vector<int> types;
        for (const auto& frame : server.GetReceivedFrames()) {
            types.push_back(frame.type);
        }
        return types;
    }

    // True when the host recorded this exact call string.
    bool Called(const std::string& call) const
    {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }

    LoginHost host;
    VideoBridge bridge;
    LocalPlayerDataManager* player = nullptr;
    NetSystem* net = nullptr;
    testserver::TestGameServer server;
};

TEST_F(LoginRoadTest, AccountWithRoleReachesTheLobby)
{
    testserver::Config config;
    // Only alice's uuid has a role, so her login goes to the lobby. The SC20000 push is sent right
    // behind the login reply.
    config.uuidsWithRole.insert("uuid-alice");
    SC20000 welcome;
    welcome.set_errormsg("daily reward ready");
    welcome.set_handlertype(1);
    config.loginPushes.push_back(testserver::Frame{20000, welcome.SerializeAsString()});
    Start(config);

    LoginAndConnect("alice");
    // isLogined becomes "1" only at the end of the road, so this wait covers the whole login.
    ASSERT_TRUE(TickUntil(*net, [&] { return host.Var(5, "NET", "isLogined") == "1"; }));

    // Account reply and server list.
    EXPECT_EQ("uuid-alice", player->uuid);
    EXPECT_EQ("game-S1", player->sessionId);
    EXPECT_EQ("alice", host.Var(4, "ACCOUNT", "username"));
    EXPECT_EQ("secret", host.Var(4, "ACCOUNT", "password"));
    ASSERT_EQ(1u, player->servers.size());
    EXPECT_EQ(3, player->servers[0].loginHistory);
    EXPECT_EQ("1", player->serverId);
    EXPECT_EQ(server.GetGamePort(), player->serverPort);
    EXPECT_TRUE(Called("HideToolBar"));

    // Game login: CS20001 with the account facts, then the enter request.
    EXPECT_EQ((std::vector<int>{20001, 20003}), ReceivedTypes());
    CS20001 gameLogin;
    ASSERT_TRUE(gameLogin.ParseFromString(server.GetReceivedFrames()[0].payload));
    EXPECT_EQ("uuid-alice", gameLogin.uuid());
    EXPECT_EQ("game-S1", gameLogin.sessionid());
    CS20003 enter;
    ASSERT_TRUE(enter.ParseFromString(server.GetReceivedFrames()[1].payload));
    EXPECT_EQ("P-uuid-alice", enter.playerid());
    EXPECT_EQ("IOS", enter.clienttype());
    EXPECT_EQ("P-uuid-alice", player->GetPlayerId());
    EXPECT_TRUE(Called("SaveUserId qz-uuid-alice"));

    // The login reply and the push written behind it in the same write.
    EXPECT_EQ("Hero-P-uuid-alice", player->m_PlayerLoginInfo.nickName);
    EXPECT_EQ(7001, player->m_PlayerLoginInfo.mainAttendantId);
    EXPECT_EQ(3, player->m_PlayerLoginInfo.troops.troopPve.formationId);
    EXPECT_EQ(7001, player->m_LoginMainAttendantId);
    EXPECT_EQ(120000, player->GetCountDownValueForKey("NeedRecoverEnergyNumTime"));
    EXPECT_EQ(60000, player->GetCountDownValueForKey("NeedRecoverPhysicalNumTime"));
    EXPECT_EQ("1", host.Var(4, "ServerId", "PassServerId1"));
    EXPECT_EQ("1", host.Var(4, "ServerId", "LastServerId"));
    // This road records exactly one login state change, kLoginLogining.
    EXPECT_EQ(std::vector<int>{kLoginLogining}, host.loginStates);
    auto guide = std::find(host.calls.begin(), host.calls.end(), "StartNextUnfinishedGuide");
    auto lobby = std::find(host.calls.begin(), host.calls.end(), "ChangeToLobbyProcedure");
    // The guide call must come immediately before the change to the lobby procedure, with no call
    // between them.
    EXPECT_TRUE(guide != host.calls.end() && lobby == guide + 1);
    EXPECT_FALSE(Called("StartStoryBattleProcedure"));
    // Waits until the waiting window was hidden as the last event. The welcome text must then come
    // before the push's text, and the second argument separates the two kinds.
    ASSERT_TRUE(TickUntil(*net, [&] { return host.events.back().id == kEventHideWaitingWindow; }));
    const auto& texts = host.events;
    auto welcomeText = std::find_if(texts.begin(), texts.end(), [](const RecordingHost::Event& e) {
        return e.id == kEventPopSysText && e.args == std::vector<std::string>{"Welcome back", "1"};
    });
    auto pushText = std::find_if(texts.begin(), texts.end(), [](const RecordingHost::Event& e) {
        return e.id == kEventPopSysText && e.args == std::vector<std::string>{"daily reward ready", "0"};
    });
    EXPECT_TRUE(welcomeText != texts.end() && pushText != texts.end() && welcomeText < pushText);

    // The server's stop order drops the connection with the alert.
    server.PushFrame(21108, std::string());
    // A negative socket means the connection was closed; the stop produces exactly one alert.
    ASSERT_TRUE(TickUntil(*net, [&] { return net->GetSocket() < 0; }));
    EXPECT_EQ(1, host.CountEvents(kEventShowAlertWindow));
}

TEST_F(LoginRoadTest, NewRoleCreatesTheRoleAndStartsTheStoryBattle)
{
    testserver::Config config;
    // bob has no role, and the server refuses the name "Taken", so this road goes through role
    // creation and one refusal.
    config.takenNames.insert("Taken");
    Start(config);
    LoginAndConnect("bob");
    ASSERT_TRUE(TickUntil(*net, [&] { return player->m_IsNewRole; }));

    // m_NickNameList is a std::list, so the expected value is a list of the three suggested names.
    EXPECT_EQ((std::list<std::string>{"Name1", "Name2", "Name3"}), player->m_NickNameList);
    EXPECT_EQ(std::vector<std::string>{"resource/media/cg.mp4"}, bridge.videos);
    EXPECT_TRUE(Called("StopBackgroundMusic"));
    // Only the three hide events are picked out; they must come in this order, whatever other
    // events lie between them.
    std::vector<int> roleEvents;
    for (int id : host.EventIds()) {
        if (id == kEventHideChooseServerWindow || id == kEventHideLoginWindow || id == kEventHideLogoWindow) {
            roleEvents.push_back(id);
        }
    }
    EXPECT_EQ((std::vector<int>{kEventHideChooseServerWindow, kEventHideLoginWindow, kEventHideLogoWindow}),
              roleEvents);

    // The nick-name window asks for other names.
    net->SendPacket(20017, 20018, CS20017());
    ASSERT_TRUE(TickUntil(*net, [&] { return host.CountEvents(kEventUpdateNickNameWindow) == 1; }));
    // Asking again replaces the suggestions with the next three names instead of adding to them.
    EXPECT_EQ((std::list<std::string>{"Name4", "Name5", "Name6"}), player->m_NickNameList);

    // A refused name shows the server's text; an accepted one enters the game.
    CS20015 create;
    create.set_name("Taken");
    // The refused name comes back as the server's text in a PopSysText event, and the connection
    // stays usable for the next create request.
    net->SendPacket(20015, 20016, create);
    ASSERT_TRUE(TickUntil(*net, [&] {
        return std::any_of(host.events.begin(), host.events.end(), [](const RecordingHost::Event& e) {
            return e.id == kEventPopSysText && e.args == std::vector<std::string>{"name taken", "0"};
        });
    }));
    create.set_name("Name5");
    net->SendPacket(20015, 20016, create);
    ASSERT_TRUE(TickUntil(*net, [&] { return host.Var(5, "NET", "isLogined") == "1"; }));
    // Both create requests reach the server, and enter request 20003 is sent only after the
    // accepted name.
    EXPECT_EQ((std::vector<int>{20001, 20017, 20015, 20015, 20003}), ReceivedTypes());
    // kLoginLogining is recorded twice on this road, against once for an account that already has
    // a role.
    EXPECT_EQ((std::vector<int>{kLoginLogining, kLoginLogining}), host.loginStates);
    EXPECT_TRUE(Called("StartStoryBattleProcedure"));
    // A new role starts the story battle instead of changing to the lobby.
    EXPECT_FALSE(Called("ChangeToLobbyProcedure"));
}

TEST_F(LoginRoadTest, RefusedLoginStopsTheRoad)
{
    testserver::Config config;
    // The server refuses carol's uuid at the game login.
    config.refusedUuids.insert("uuid-carol");
    Start(config);
    LoginAndConnect("carol");
    ASSERT_TRUE(TickUntil(*net, [&] { return Called("PostLoginFailed"); }));
    // Twenty extra ticks let any later frame reach the server before the frame list is checked;
    // only the game login may be there.
    for (int i = 0; i < 20; ++i) {
        net->Tick();
    }
    EXPECT_EQ(std::vector<int>{20001}, ReceivedTypes());
    EXPECT_EQ(kEventHideWaitingWindow, host.events.back().id);
    EXPECT_FALSE(Called("PostLoginSuccess"));
    // isLogined must read as "<absent>", so the refusal never set it.
    EXPECT_EQ("<absent>", host.Var(5, "NET", "isLogined"));
}

TEST_F(LoginRoadTest, SilentServerTimesOutOnTheTestClock)
{
    testserver::Config config;
    // The server takes requests but never answers, so the game login keeps waiting for its reply.
    config.answerGameRequests = false;
    Start(config);
    host.sysTexts[217] = "Connection lost";
    LoginAndConnect("dave");
    ASSERT_TRUE(TickUntil(*net, [&] { return server.GetReceivedFrames().size() == 1 && net->IsWaitingReply(); }));
    // Events are cleared so that only the time-out's events remain.
    host.events.clear();
    // host.now counts microseconds. At 34 s the connection is still open, and at 36 s it is
    // closed, so the time-out falls between the two.
    host.now += 34 * 1000000LL;
    net->Tick();
    EXPECT_GE(net->GetSocket(), 0);
    host.now += 2 * 1000000LL;
    net->Tick();
    EXPECT_EQ(-1, net->GetSocket());
    ASSERT_EQ((std::vector<int>{kEventHideWaitingWindow, kEventShowPromptWindow}), host.EventIds());
    EXPECT_EQ(std::vector<std::string>{"25"}, host.events[1].args);
    EXPECT_EQ("Connection lost", host.promptMessage);
}

} // namespace
