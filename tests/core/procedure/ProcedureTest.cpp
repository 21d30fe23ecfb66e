/*
 * Tests LoginProcedure, LogoProcedure and ProcedureRegistry against a real app object. The app's
 * other procedure members hold trace procedures, so tests can see where a procedure switch is
 * aimed. A handler writes each registered event as "id:arg:arg" into a list, and assertions read
 * the network system's send queue, the player record, the platform bridge's last client event, and
 * the app's active and last procedures.
 */
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "EventSystem.h"
#include "InputSystem.h"
#include "LocalPlayerDataManager.h"
#include "LoginProcedure.h"
#include "LogoProcedure.h"
#include "NetSystem.h"
#include "ProcedureRegistry.h"
#include "VariableSystem.h"

namespace {

std::vector<std::string> g_Events;

// Formats an event as its id followed by each argument after a colon. For example, event 8 with
// the argument "0" is written as "8:0".
void RecordEvent(int id, const std::string&, std::list<std::string>& args)
{
    std::string text = std::to_string(id);
    for (const std::string& arg : args) {
        text += ":" + arg;
    }
    g_Events.push_back(text);
}

// The application object with the login, logo, update, server selection and
// lobby procedures, settings, events, input, the player record and a
// network system that only queues (it is never started, so nothing is sent).
class ProcedureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Events.clear();
        variables = new VariableSystem;
        events = new EventSystem;
        // Only these event ids are recorded; events with any other id are not captured.
        for (int id : {8, 25, 26, 57, 60, 138}) {
            events->RegisterEvent(id, &RecordEvent, "test");
        }
        input = new InputSystem;
        player = new LocalPlayerDataManager(false, false);
        net = new NetSystem;
        app = new TarnhollowApp;
        app->m_pLogoProcedure = logo = new LogoProcedure;
        app->m_pLoginProcedure = login = new LoginProcedure;
        app->m_pUpdateProcedure = update = new TraceProcedure("update", IProcedure::PROCEDURE_UPDATE);
        app->m_pSelServerProcedure = select = new TraceProcedure("select", IProcedure::PROCEDURE_SELECTSERVER);
        app->m_pLobbyProcedure = lobby = new TraceProcedure("lobby", IProcedure::PROCEDURE_LOBBY);
        SetSys("ServerURL", "http://127.0.0.1:9/MORLU/s");
    }

    void TearDown() override
    {
        IProcedure* const all[] = {logo, login, update, select, lobby};
        for (IProcedure* p : all) {
            p->release();
        }
        app->release();
        delete net;
        delete player;
        delete input;
        delete events;
        // The objects are deleted in the reverse order of their creation.
        delete variables;
    }

    void SetSys(const char* key, const char* value)
    {
        variables->SetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", key, value);
    }

    void Enter(IProcedure* p)
    {
        // Makes p active and last and runs Init directly, skipping the frame that would apply a
        // switch.
        app->m_pLastProcedure = app->m_pActiveProcedure = p;
        p->Init();
    }

    VariableSystem* variables = nullptr;
    EventSystem* events = nullptr;
    InputSystem* input = nullptr;
    LocalPlayerDataManager* player = nullptr;
    NetSystem* net = nullptr;
    TarnhollowApp* app = nullptr;
    LogoProcedure* logo = nullptr;
    LoginProcedure* login = nullptr;
    TraceProcedure* update = nullptr;
    TraceProcedure* select = nullptr;
    TraceProcedure* lobby = nullptr;
};

TEST_F(ProcedureTest, LoginWithTheGameAccountSendsOnceAndWaits)
{
    Enter(login);
    // Entering the login raises events 57, 60 and 138, starts registering, queues one HTTP
    // request, and copies ServerURL into the player record.
    EXPECT_EQ((std::vector<std::string>{"57", "60", "138"}), g_Events);
    EXPECT_EQ(LoginProcedure::LOGIN_REGISTERING, login->GetLoginState());
    EXPECT_EQ(1u, net->GetHttpSendQueueSize());
    EXPECT_EQ("http://127.0.0.1:9/MORLU/s", player->serverURL);

    // While a request is pending, another Login queues nothing.
    login->Login(); // pending: nothing more
    EXPECT_EQ(1u, net->GetHttpSendQueueSize());

    // A failed request returns the state to LOGIN_UNKOWN, so the next Login sends again.
    login->OnRequestFailed(); // the player may try again
    EXPECT_EQ(LoginProcedure::LOGIN_UNKOWN, login->GetLoginState());
    login->Login();
    EXPECT_EQ(2u, net->GetHttpSendQueueSize());

    // re-entering in place runs Destroy and Init at once and logs in again
    g_Events.clear();
    // Changing to the login while it is active re-enters it at once instead of waiting for the
    // next frame.
    login->ChangeToLoginProcedure();
    EXPECT_EQ((std::vector<std::string>{"57", "60", "138"}), g_Events);
    EXPECT_EQ(3u, net->GetHttpSendQueueSize());
    EXPECT_EQ(login, app->GetActiveProcedure());
}

TEST_F(ProcedureTest, KitChannelsTakeTheSessionFromTheKitResult)
{
    struct Case
    {
        const char* channel;
        bool active;
        const char* uuid;
        const char* session;
        bool requested;
    };
    const Case cases[] = {
        {"1", true, "kit-user", "kit-session", true},
        {"1", false, "", "", false}, // another procedure is active: ignored
        {"3", true, "", "", false},  // no such channel
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.channel) + (test.active ? " active" : " inactive"));
        SetSys("LoginChannelType", test.channel);
        Enter(login);
        // For kit channels, entering the login sends nothing.
        EXPECT_EQ(0u, net->GetHttpSendQueueSize()); // the kit logs in, not the game
        if (!test.active) {
            app->m_pLastProcedure = app->m_pActiveProcedure = lobby;
        }
        // The player record is reloaded, so the uuid and session checked below come from this case
        // only.
        player->ReloadData();
        g_Events.clear();
        PlatformAccountBridge::RecordClientEvent(0);
        // Only the active login on channel "1" takes the kit's uuid and session. It then records
        // client event 15, raises event 60 and stores the kit's app id and key.
        PlatformAccountBridge::GetDelegate()->onAccountResult(0, 1, "kit-user", "kit-session", "", "", "", "", "",
                                                              "", "", "");
        EXPECT_EQ(test.uuid, player->uuid);
        EXPECT_EQ(test.session, player->sessionId);
        EXPECT_EQ(test.requested ? 15 : 0, PlatformAccountBridge::GetLastClientEvent());
        EXPECT_EQ(test.requested ? std::vector<std::string>{"60"} : std::vector<std::string>{}, g_Events);
        if (test.requested) {
            EXPECT_EQ(LoginProcedure::kLoginKitAppId, player->jyappId);
            EXPECT_EQ(LoginProcedure::kLoginKitAppKey, player->jyappKey);
        }
    }
}

TEST_F(ProcedureTest, FailedKitLoginReturnsToTheLoginUnlessUpdating)
{
    SetSys("LoginChannelType", "1");
    app->m_pLastProcedure = app->m_pActiveProcedure = update;
    login->onAccountResult(0, 0, "", "", "", "", "", "", "", "", "", "");
    // A failed kit result while updating does not leave the update procedure.
    EXPECT_EQ(update, app->GetActiveProcedure());

    app->m_pLastProcedure = app->m_pActiveProcedure = lobby;
    login->onAccountResult(0, 0, "", "", "", "", "", "", "", "", "", "");
    // From any other procedure a failed result requests the login. The last procedure stays at the
    // lobby until a frame applies the switch.
    EXPECT_EQ(login, app->GetActiveProcedure()); // requested for the next frame
    EXPECT_EQ(lobby, app->GetLastProcedure());

    app->m_pActiveProcedure = lobby;
    // Logout reason 2 leaves the active procedure alone, while reason 1 requests the login.
    login->onLogout(2);
    EXPECT_EQ(lobby, app->GetActiveProcedure());
    login->onLogout(1);
    EXPECT_EQ(login, app->GetActiveProcedure());
}

TEST_F(ProcedureTest, LoginLeavesOnRequest)
{
    Enter(login);
    login->ChangeToLobbyProcedure();
    EXPECT_EQ(lobby, app->GetActiveProcedure());
    login->ChangeToSelectServerProcedure();
    EXPECT_EQ(select, app->GetActiveProcedure());
    // Destroy resets the login state to LOGIN_UNKOWN.
    login->Destroy();
    EXPECT_EQ(LoginProcedure::LOGIN_UNKOWN, login->GetLoginState());
}

TEST_F(ProcedureTest, LogoLeavesAfterItsIdleTimeOrATouch)
{
    struct Case
    {
        const char* what;
        const char* forceUpdate;
        const char* selectServer;
        int touchAtTick; // 0: none
        int leavesAtTick;
        IProcedure* TarnhollowApp::*target;
        bool finishedEvent;
    };
    const Case cases[] = {
        {"idle time over", "0", "0", 0, 60, &TarnhollowApp::m_pLoginProcedure, true},
        {"touch ended", "0", "0", 10, 10, &TarnhollowApp::m_pLoginProcedure, true},
        {"server selection", "0", "1", 0, 60, &TarnhollowApp::m_pSelServerProcedure, true},
        {"forced update", "1", "0", 0, 60, &TarnhollowApp::m_pUpdateProcedure, false},
    };
    SetSys("LogoProcedureIdleTime", "2.0");
    SetSys("FPS", "30");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SetSys("ForceUpdate", test.forceUpdate);
        SetSys("SelectServer", test.selectServer);
        // Each case gets a new logo procedure, so its elapsed idle time starts again from zero.
        logo->release();
        app->m_pLogoProcedure = logo = new LogoProcedure;
        Enter(logo);
        g_Events.clear();
        int leftAt = 0;
        for (int tick = 1; tick <= 100 && leftAt == 0; ++tick) {
            if (tick == test.touchAtTick) {
                input->PushInputCommand(InputCommand::KIND_TOUCH_BEGAN, 0, 0, 1, 1, 0, 0, 0);
                input->PushInputCommand(InputCommand::KIND_TOUCH_ENDED, 0, 0, 1, 1, 0, 0, 0);
            }
            logo->Tick();
            // The logo consumes the input queue on every tick, whether or not the queue held a
            // touch.
            EXPECT_TRUE(input->GetInputCommandList().empty());
            if (app->GetActiveProcedure() != logo) {
                leftAt = tick;
            }
        }
        EXPECT_EQ(test.leavesAtTick, leftAt);
        EXPECT_EQ(app->*test.target, app->GetActiveProcedure());
        EXPECT_EQ(test.finishedEvent ? std::vector<std::string>{"8:0"} : std::vector<std::string>{}, g_Events);
    }
}

TEST_F(ProcedureTest, RegistryBuildsRegisteredTypesOnly)
{
    ProcedureRegistry::Clear();
    // After Clear nothing can be built, not even the login.
    EXPECT_EQ(nullptr, ProcedureRegistry::Create(IProcedure::PROCEDURE_LOGIN));
    RegisterCoreProcedures();
    IProcedure* made = ProcedureRegistry::Create(IProcedure::PROCEDURE_LOGIN);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(IProcedure::PROCEDURE_LOGIN, made->GetType());
    made->release();
    EXPECT_STREQ("LoginProcedure", ProcedureRegistry::GetClassName(IProcedure::PROCEDURE_LOGIN));
    EXPECT_STREQ("WorldProcedure", ProcedureRegistry::GetClassName(IProcedure::PROCEDURE_WORLD));
    // The world type has a class name registered but no procedure is built for it, and unknown
    // types like -1 and 1000 give null.
    EXPECT_EQ(nullptr, ProcedureRegistry::Create(IProcedure::PROCEDURE_WORLD));
    EXPECT_EQ(nullptr, ProcedureRegistry::Create(-1));
    EXPECT_EQ(nullptr, ProcedureRegistry::Create(1000));
    // The registry is cleared again, so these registrations do not outlast the test.
    ProcedureRegistry::Clear();
}

} // namespace
