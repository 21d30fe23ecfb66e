// Packet handlers applied directly: the common error kinds, the server-list
// document and its preselection, the login reply's edges, unparsable
// payloads, and the client records built from protocol records.
#include <climits>

#include <gtest/gtest.h>

#include "../NetTestHost.h"
#include "CardSaleDataManager.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"
#include "ProtoRecords.h"

namespace {

// Each test gets a new LocalPlayerDataManager and a NetSystem on the RecordingHost; handlers are
// built with no arguments yet their effects show up in both.
class HandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        player = new LocalPlayerDataManager(false, false);
        net = new NetSystem;
        net->SetHost(&host);
        // Events and prompt texts in one trace, to check their order.
        host.onEvent = [this](int id) { host.calls.push_back("event " + std::to_string(id)); };
    }
    void TearDown() override
    {
        delete net;
        delete player;
    }

    // Handlers take raw bytes and an int length, so the payload size is cast to int.
    static void Apply(IPacketFactory& handler, const std::string& payload)
    {
        handler.Handle(payload.data(), static_cast<int>(payload.size()));
    }

    // Account entries are stored in the host under the key (4, "ServerId", key), where the login
    // and server-list handlers read and write them.
    void SetAccount(const std::string& key, const std::string& value)
    {
        host.variables[std::make_tuple(4, std::string("ServerId"), key)] = value;
    }

    RecordingHost host;
    LocalPlayerDataManager* player = nullptr;
    NetSystem* net = nullptr;
};

TEST_F(HandlerTest, CommonErrorShowsTheTextTheWayTheServerChooses)
{
    // trace is the ordered mix of events and prompt texts; firstArgs are the arguments of the
    // first event, checked only when not empty.
    struct Case
    {
        int handlerType;
        std::vector<std::string> trace;
        std::vector<std::string> firstArgs;
    };
    // The script global gives the event id for handlerType 4, so that case fires 601.
    host.scriptGlobals["_TYPED_EVENT_SHOW_SHOWMESSAGEWINDOW_"] = 601;
    // Types 1 to 5 each end with event 139 after their own first step, while types 6 and 0 show
    // nothing; types 2 and 3 differ only in the first event's argument, "7" or "8".
    const Case cases[] = {
        {1, {"event 16", "event 139"}, {"no gold", "0"}},
        {2, {"event 126", "SetPromptMessage no gold", "event 139"}, {"7"}},
        {3, {"event 126", "SetPromptMessage no gold", "event 139"}, {"8"}},
        {4, {"event 601", "event 139"}, {"3", "no gold"}},
        {5, {"event 0", "event 139"}, {"3", "no gold"}},  // the script defines no such global
        {6, {}, {}},
        {0, {}, {}},
    };
    GCCommonErrorPacketFactory handler;
    for (const Case& c : cases) {
        SCOPED_TRACE("handlerType " + std::to_string(c.handlerType));
        // The host keeps calls and events across cases, so they are cleared each time.
        host.calls.clear();
        host.events.clear();
        SC20000 message;
        message.set_errormsg("no gold");
        message.set_handlertype(c.handlerType);
        Apply(handler, message.SerializeAsString());
        EXPECT_EQ(c.trace, host.calls);
        if (!c.firstArgs.empty()) {
            ASSERT_FALSE(host.events.empty());
            EXPECT_EQ(c.firstArgs, host.events[0].args);
        }
    }
}

TEST_F(HandlerTest, UnparsablePayloadIsLoggedAndAppliesNothing)
{
    const std::string garbage("\x0a\xff\xff\xff\xff\xff", 6);  // a length beyond the payload
    GCLoginPacketFactory login;
    GCCommonErrorPacketFactory error;
    GCRegisterPacketFactory registerReply;
    GCStopConnectPacketFactory stop;
    // Each of the four handlers must log the parse failure with its own packet type.
    for (IPacketFactory* handler : std::initializer_list<IPacketFactory*>{&login, &error, &registerReply, &stop}) {
        SCOPED_TRACE(handler->GetPacketType());
        host.logs.clear();
        Apply(*handler, garbage);
        EXPECT_TRUE(host.HasLogContaining("Packet Parse Failed, Packet Type=" +
                                          std::to_string(handler->GetPacketType())));
    }
    // Nothing from any handler reached the host: no events, no prompt calls, no login state, and
    // isLogined never written.
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(host.loginStates.empty());
    EXPECT_EQ("<absent>", host.Var(5, "NET", "isLogined"));
}

TEST_F(HandlerTest, LoginReplyEdges)
{
    // No player record, a server id that is not a number, a count-down that
    // a float cannot hold exactly.
    player->serverId = "abc";
    player->m_PlayerLoginInfo.nickName = "old";
    SC20004 message;
    message.set_needrecoverenergynumtime(16777217);
    message.set_needrecoverphysicalnumtime(LLONG_MAX);
    GCLoginPacketFactory handler;
    Apply(handler, message.SerializeAsString());
    // With no player record in the reply, the old nickname is cleared rather than kept.
    EXPECT_EQ("", player->m_PlayerLoginInfo.nickName);
    EXPECT_EQ(0, player->m_PlayerLoginInfo.mainAttendantId);
    EXPECT_EQ(0, player->m_PlayerLoginInfo.formationId);
    // A float holds a 24-bit mantissa, so 16777217 (2^24 + 1) comes back as 16777216.
    EXPECT_EQ(16777216, player->GetCountDownValueForKey("NeedRecoverEnergyNumTime"));
    // The float of the largest value lies beyond the range: it stays at the top.
    EXPECT_EQ(LLONG_MAX, player->GetCountDownValueForKey("NeedRecoverPhysicalNumTime"));
    // The server id "abc" is not a number and becomes -1, both in the pass key and in
    // LastServerId.
    EXPECT_EQ("-1", host.Var(4, "ServerId", "PassServerId-1"));
    EXPECT_EQ("-1", host.Var(4, "ServerId", "LastServerId"));
    // Login is still recorded as done despite the edge values.
    EXPECT_EQ("1", host.Var(5, "NET", "isLogined"));
}

TEST_F(HandlerTest, NickNameRepliesReplaceTheList)
{
    // The stale entry shows that an empty reply replaces the list rather than leaving it alone.
    player->m_NickNameList = {"stale"};
    SC20018 empty;
    GCAskNickNamePacketFactory handler;
    Apply(handler, empty.SerializeAsString());
    EXPECT_TRUE(player->m_NickNameList.empty());
    EXPECT_EQ((std::vector<int>{kEventHideWaitingWindow, kEventUpdateNickNameWindow}), host.EventIds());
}

TEST_F(HandlerTest, FailureOperationsOfTheLoginRoad)
{
    GCRegisterPacketFactory registerReply;
    GCLoginPacketFactory login;
    GCCharacterInfoPacketFactory character;
    GCChooseServerPacketFactory account;
    GCStopConnectPacketFactory stop;
    GCServerInfoPacketFactory serverList;
    // The three login-step handlers report kLoginUnknown as the login state and fire no events.
    registerReply.OnException();
    login.OnException();
    character.OnException();
    EXPECT_EQ((std::vector<int>{kLoginUnknown, kLoginUnknown, kLoginUnknown}), host.loginStates);
    EXPECT_TRUE(host.events.empty());
    // Choosing a server and stopping the connection only hide the waiting window.
    account.OnException();
    stop.OnException();
    EXPECT_EQ(std::vector<int>{kEventHideWaitingWindow}, host.EventIds());
    host.events.clear();
    // A failed server list also shows an alert and logs the failure.
    serverList.OnException();
    EXPECT_EQ((std::vector<int>{kEventHideWaitingWindow, kEventShowAlertWindow}), host.EventIds());
    EXPECT_TRUE(host.HasLogContaining("NET: Finish DownLoad ServerList Failed"));
}

// ---------------------------------------------------------------- server list

std::string Server(int id, int isDefault, const std::string& extra = "")
{
    return "<s id=\"" + std::to_string(id) + "\" name=\"S" + std::to_string(id) + "\" ip=\"10.0.0." +
           std::to_string(id) + "\" port=\"" + std::to_string(9000 + id) + "\" state=\"1\" default=\"" +
           std::to_string(isDefault) + "\" flag=\"f" + std::to_string(id) + "\"" + extra + "/>";
}

TEST_F(HandlerTest, ServerListGroupsHistoryAndPreselection)
{
    // Read from the cases, history 1 marks the LastServerId server, 2 a server entered before, 3 a
    // default and 0 none, with the lower nonzero value winning when several apply.
    struct Case
    {
        const char* name;
        std::string document;
        std::string lastServerId;    // empty: absent
        std::vector<int> passed;     // ids entered before
        std::vector<int> ids;        // servers listed, in order
        std::vector<int> history;    // their loginHistory
        std::string preselected;     // serverId after the list
    };
    // Only the <version1.2.0> group and the plain <servers> group are listed, so server 2 in
    // <version1.2.1> is left out, and with it the only default.
    const std::string v = "<list><version1.2.0>" + Server(1, 0) + "</version1.2.0><version1.2.1>" + Server(2, 1) +
                          "</version1.2.1><servers>" + Server(3, 0) + "</servers></list>";
    // Across these cases the preselection is the later, in document order, of the default servers
    // and the server LastServerId names; with neither, serverId is left as it was.
    const Case cases[] = {
        {"version groups", v, "", {}, {1, 3}, {0, 0}, "keep"},
        {"default and last", "<l><g>" + Server(1, 1) + Server(2, 0) + "</g></l>", "1", {}, {1, 2}, {1, 0}, "1"},
        {"default entered before", "<l><g>" + Server(1, 1) + "</g></l>", "", {1}, {1}, {2}, "1"},
        {"later default wins", "<l><g>" + Server(1, 1) + Server(2, 1) + "</g></l>", "", {}, {1, 2}, {3, 3}, "2"},
        {"last before a default", "<l><g>" + Server(1, 0) + Server(2, 1) + "</g></l>", "1", {1}, {1, 2}, {1, 3},
         "2"},
        {"last after a default", "<l><g>" + Server(1, 1) + Server(2, 0) + "</g></l>", "2", {2}, {1, 2}, {3, 1}, "2"},
        {"last names no server", "<l><g>" + Server(1, 0) + "</g></l>", "7", {}, {1}, {0}, "keep"},
        {"missing attribute skipped",
         "<l><g><s id=\"5\" name=\"x\" ip=\"1.2.3.4\" port=\"1\" state=\"1\" flag=\"\"/>" + Server(2, 0) + "</g></l>",
         "", {}, {2}, {0}, "keep"},
        {"no children", "<l/>", "", {}, {}, {}, "keep"},
    };
    GCServerInfoPacketFactory handler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Variables are cleared so one case's LastServerId and PassServerId entries do not leak
        // into the next.
        host.variables.clear();
        host.events.clear();
        if (!c.lastServerId.empty()) {
            SetAccount("LastServerId", c.lastServerId);
        }
        for (int id : c.passed) {
            SetAccount("PassServerId" + std::to_string(id), std::to_string(id));
        }
        // "keep" and three blank servers make it visible whether the handler set a server id and
        // replaced the list.
        player->serverId = "keep";
        player->servers.assign(3, server_url());
        Apply(handler, c.document);
        std::vector<int> ids;
        std::vector<int> history;
        for (const server_url& s : player->servers) {
            ids.push_back(s.serverId);
            history.push_back(s.loginHistory);
        }
        EXPECT_EQ(c.ids, ids);
        EXPECT_EQ(c.history, history);
        EXPECT_EQ(c.preselected, player->serverId);
        // Every readable document, even one with no servers, ends by hiding the waiting window and
        // showing the choose-server window.
        EXPECT_EQ((std::vector<int>{kEventHideWaitingWindow, kEventShowChooseServerWindow}), host.EventIds());
    }
    // The preselected server's address follows its id.
    Apply(handler, "<l><g>" + Server(4, 1) + "</g></l>");
    EXPECT_EQ("10.0.0.4", player->serverIp);
    EXPECT_EQ(9004, player->serverPort);
    EXPECT_EQ("f4", player->serverFlag);
}

TEST_F(HandlerTest, UnreadableServerListFailsAndKeepsTheList)
{
    GCServerInfoPacketFactory handler;
    // An empty body, text that is not XML and mismatched tags all count as unreadable.
    for (const std::string& body : {std::string(), std::string("not xml at all"), std::string("<a><b></a>")}) {
        SCOPED_TRACE(body);
        host.events.clear();
        player->servers.assign(2, server_url());
        Apply(handler, body);
        // The two stale entries survive, so the list is replaced only after a document parses.
        EXPECT_EQ(2u, player->servers.size());
        EXPECT_EQ((std::vector<int>{kEventHideWaitingWindow, kEventShowAlertWindow}), host.EventIds());
    }
}

// ---------------------------------------------------------------- records

TEST(ProtoRecordsTest, AttendantWithoutAttributesOrSkills)
{
    PB_Attendant source;
    source.set_id(1234567890123LL);
    source.set_templateid(42);
    source.set_extend("x");
    // With no attributes message set, the attributes are zero and the skill list is empty, yet id,
    // template id and extend still copy.
    const Attendant a = AttendantFromProto(source);
    EXPECT_EQ(1234567890123LL, a.mId);
    EXPECT_EQ(42, a.mtemplateId);
    EXPECT_EQ(0, a.mAttributes.hp);
    EXPECT_EQ(0, a.mAttributes.worth);
    EXPECT_TRUE(a.mSkillList.empty());
    EXPECT_EQ("x", a.mExtend);

    // mutable_attributes creates the attributes message, so the second conversion has one to copy.
    source.mutable_attributes()->set_hp(10);
    source.mutable_attributes()->set_worth(30);
    source.add_skills()->set_templateid(5);
    source.add_skills()->set_templateid(6);
    const Attendant b = AttendantFromProto(source);
    EXPECT_EQ(10, b.mAttributes.hp);
    EXPECT_EQ(30, b.mAttributes.worth);
    ASSERT_EQ(2u, b.mSkillList.size());
    EXPECT_EQ(5, b.mSkillList.front().mTemplateID);
    EXPECT_EQ(6, b.mSkillList.back().mTemplateID);
}

TEST(ProtoRecordsTest, TroopLeavesOutEmptyPlacesAndReplacesItsList)
{
    PB_Troop source;
    source.set_formationid(4);
    // Places with template id 0 count as empty: {0, 7, 0, 9, 0} leaves 7 and 9.
    for (int templateId : {0, 7, 0, 9, 0}) {
        source.add_troopbattleattendants()->set_templateid(templateId);
    }
    Troop troop;
    // Six entries before the call show that the list is replaced, not appended to or kept at its
    // size.
    troop.troopBattleAttendants.resize(6);
    AssignTroop(troop, source);
    EXPECT_EQ(4, troop.formationId);
    ASSERT_EQ(2u, troop.troopBattleAttendants.size());
    EXPECT_EQ(7, troop.troopBattleAttendants.front().mtemplateId);
    EXPECT_EQ(9, troop.troopBattleAttendants.back().mtemplateId);
}

TEST(ProtoRecordsTest, EnemyGroupReplacesItsList)
{
    PB_EnemyGroup source;
    source.set_clientshowtype(2);
    PB_Enemy* e = source.add_enemys();
    e->set_templateid(11);
    e->set_row(1);
    e->set_cloum(3);
    e->set_hppercent(50);
    e->set_isyibian(true);
    e->set_oldtemplateid(10);
    EnemyGroup group;
    // Four entries before the call become the single enemy of the source.
    group.enemys.resize(4);
    AssignEnemyGroup(group, source);
    EXPECT_EQ(2, group.clientShowType);
    ASSERT_EQ(1u, group.enemys.size());
    const Enemy& enemy = group.enemys.front();
    // The protocol's row and cloum fields land in mRow and mColumn.
    EXPECT_EQ(11, enemy.mTemplateId);
    EXPECT_EQ(1, enemy.mRow);
    EXPECT_EQ(3, enemy.mColumn);
    EXPECT_EQ(50, enemy.hpPercent);
    EXPECT_TRUE(enemy.isYiBian);
    EXPECT_EQ(10, enemy.oldTemplateId);
}

} // namespace

namespace {

// The request to enter the game carries the fields of the device's kind.
TEST_F(HandlerTest, EnterRequestFollowsTheDeviceKind)
{
    struct Case
    {
        int deviceType;
        const char* clientType;
        bool ios;
        bool android;
    };
    // Device types 1 and 3 send the IOS fields, 4 the ANDROID fields, and 0 and 5 neither, with
    // client type OTHER.
    const Case cases[] = {
        {1, "IOS", true, false}, {3, "IOS", true, false}, {4, "ANDROID", false, true},
        {0, "OTHER", false, false}, {5, "OTHER", false, false},
    };
    // The network is initialised because this test sends through it.
    ASSERT_TRUE(net->Init());
    host.device.imei = "imei";
    host.device.mac = "mac";
    host.device.vendorUUID = "vendor";
    host.device.advertisingId = "ad";
    host.variables[std::make_tuple(5, std::string("SYS"), std::string("PromotionID"))] = "promo";
    host.variables[std::make_tuple(5, std::string("SYS"), std::string("VEXOVersion"))] = "sdk";
    SC20002 reply;
    reply.set_iscreaterole(true);
    reply.set_playerid("P-9");
    GCRegisterPacketFactory handler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceType);
        int sv[2];
        // Each case attaches a new socket pair, since the CloseConnection at the end of each case
        // drops the previous one.
        ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
        net->AttachSocket(sv[0]);
        host.deviceType = c.deviceType;
        // A reply with iscreaterole set makes the handler queue the enter request, which the tick
        // then writes.
        Apply(handler, reply.SerializeAsString());
        net->Tick();
        char buf[512];
        // One read is expected to return the whole frame: its first 8 bytes carry the packet type
        // and the rest is the CS20003 payload.
        const ssize_t n = read(sv[1], buf, sizeof(buf));
        ASSERT_GT(n, 8);
        EXPECT_EQ(20003, netframe::ReadPacketType(buf));
        CS20003 enter;
        ASSERT_TRUE(enter.ParseFromArray(buf + 8, static_cast<int>(n - 8)));
        EXPECT_EQ("P-9", enter.playerid());
        EXPECT_EQ(c.clientType, enter.clienttype());
        // Each group of device fields is present as a whole or not at all; param is present,
        // though empty, for both mobile kinds.
        EXPECT_EQ(c.ios, enter.has_iosuuid() && enter.has_iosmac() && enter.has_ioschannelid());
        EXPECT_EQ(c.ios || c.android, enter.has_param());
        EXPECT_EQ(c.android, enter.has_androidimei() && enter.has_androidmac() && enter.has_androidchannelid());
        if (c.ios) {
            // The iOS uuid is filled from the advertising id, not from the vendor UUID.
            EXPECT_EQ("ad", enter.iosuuid());
            EXPECT_EQ("mac", enter.iosmac());
            EXPECT_EQ(1, enter.ioschannelid());
            EXPECT_FALSE(enter.has_androidimei());
        }
        if (c.android) {
            EXPECT_EQ("imei", enter.androidimei());
            EXPECT_EQ("mac", enter.androidmac());
            EXPECT_EQ(1, enter.androidchannelid());
            EXPECT_FALSE(enter.has_iosuuid());
        }
        EXPECT_EQ("", enter.param());
        EXPECT_EQ("promo", enter.tuiguanid());
        EXPECT_EQ("1.2.0", enter.version());
        EXPECT_EQ("sdk", enter.sdkversion());
        net->CloseConnection();
        close(sv[1]);
    }
    net->Destroy();
}

TEST_F(HandlerTest, CardSaleHolderSendsItsRequestThroughTheNetwork)
{
    ASSERT_TRUE(net->Init());
    int sv[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, sv));
    net->AttachSocket(sv[0]);
    player->SetPlayerId("P-7");
    CardSaleDataManager holder(false, false);
    for (long long id : {11LL, 12LL, 13LL}) {
        CardSaleSelectedData* row = new CardSaleSelectedData;
        row->mAttendantId = id;
        // Only row 12 is unselected.
        row->mIsSelected = id == 12 ? 0 : 1;
        holder.GetItems().push_back(row);
    }
    // The holder builds the request with the player id set above and queues it on the network, and
    // the tick writes it.
    holder.SendCardSalePacket();
    net->Tick();
    char buf[256];
    const ssize_t n = read(sv[1], buf, sizeof(buf));
    ASSERT_GT(n, 8);
    EXPECT_EQ(20221, netframe::ReadPacketType(buf));
    CS20221 request;
    ASSERT_TRUE(request.ParseFromArray(buf + 8, static_cast<int>(n - 8)));
    EXPECT_EQ("P-7", request.playerid());
    // The request lists only the selected rows, in their order: 11 and 13.
    ASSERT_EQ(2, request.sellattendantids_size());
    EXPECT_EQ(11, request.sellattendantids(0));
    EXPECT_EQ(13, request.sellattendantids(1));
    net->Destroy();
    close(sv[1]);
}

} // namespace
