/*
 * Tests TarnhollowApp's frame loop, procedure switching, shutdown order, settings parsing, version
 * comparison, timers, platform and network callbacks, lifecycle forwarding and failed start-up.
 * The fixture installs an exit hook that records the status and a trace hook that collects
 * messages, both before the app is built. Each test then asserts on the exact order of trace
 * strings. Tests create only the singleton systems they need. TearDown releases the procedures
 * unless the test already shut the app down, then deletes every system singleton that may exist
 * and purges the director.
 */
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppNetHost.h"
#include "AppTestSupport.h"
#include "CCPlatformDelegate.h"
#include "EventSystem.h"
#include "InputSystem.h"
#include "LocalPlayerDataManager.h"
#include "LoggerSystem.h"
#include "ObjectManager.h"
#include "ProfSystem.h"
#include "ScriptSystem.h"
#include "CCLuaEngine.h"
#include "TimeSystem.h"
#include "VariableSystem.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

// Holds every trace message from the app and the trace procedures, in the order they were emitted.
// It is cleared in SetUp and between table cases.
std::vector<std::string> g_Trace;
// Holds the statuses handed to the exit hook. One shutdown that exits once leaves exactly one
// entry here.
std::vector<int> g_ExitStatus;

void RecordExit(int status)
{
    g_ExitStatus.push_back(status);
}

// The application object with the exit and trace hooks of the test, and the
// systems the test chooses to create.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Trace.clear();
        g_ExitStatus.clear();
        // Both hooks are set before the app exists, so nothing the app does escapes the recording.
        TarnhollowApp::SetExitHook(&RecordExit);
        TarnhollowApp::SetTraceHook([](const std::string& what) { g_Trace.push_back(what); });
        app = new TarnhollowApp;
    }

    void TearDown() override
    {
        // The trace hook is reset first, so the "deleted" messages from the releases below are not
        // collected.
        TarnhollowApp::SetTraceHook(TarnhollowApp::TraceHook());
        // After a shutdown the app has already deleted its procedures, so releasing them here
        // again would act on deleted objects.
        if (!destroyed) {
            for (IProcedure** member : Members()) {
                if (*member != nullptr) {
                    (*member)->release();
                    *member = nullptr;
                }
            }
            // Procedures a test created outside the four members are released here as well.
            for (IProcedure* extra : extras) {
                extra->release();
            }
        }
        app->unscheduleAllSelectors();
        app->release();
        // Deleting a null pointer does nothing, so singletons that a test never created are
        // skipped without a check.
        delete ObjectManager::GetSingletonPtr();
        delete InputSystem::GetSingletonPtr();
        delete EventSystem::GetSingletonPtr();
        delete TimeSystem::GetSingletonPtr();
        delete ProfSystem::GetSingletonPtr();
        delete LoggerSystem::GetSingletonPtr();
        delete LocalPlayerDataManager::GetSingletonPtr();
        delete VariableSystem::GetSingletonPtr();
        // The purge runs only if a director exists, so TearDown never creates a director just to
        // purge it.
        if (CCDirector::hasSharedDirector()) {
            CCDirector::sharedDirector()->purgeDirector();
        }
        TarnhollowApp::SetExitHook(nullptr);
    }

    std::vector<IProcedure**> Members()
    {
        // Returns the addresses of the four procedure members, so callers can release each
        // procedure and null the member in place.
        return {&app->m_pLogoProcedure, &app->m_pLoginProcedure, &app->m_pLobbyProcedure, &app->m_pWorldProcedure};
    }

    // Four procedures in members: A (logo), B (login), C (lobby), D (world).
    void MakeProcedures()
    {
        app->m_pLogoProcedure = a = new TraceProcedure("A");
        app->m_pLoginProcedure = b = new TraceProcedure("B");
        app->m_pLobbyProcedure = c = new TraceProcedure("C");
        app->m_pWorldProcedure = d = new TraceProcedure("D");
        // A is made both active and last, as if it had already been entered, so no "A Init" is
        // traced.
        app->m_pLastProcedure = app->m_pActiveProcedure = a;
    }

    void CreateFrameSystems()
    {
        // These objects are reachable through their GetSingletonPtr accessors. The pointers are
        // not kept here, and TearDown deletes the objects through those accessors.
        new VariableSystem;
        new TimeSystem;
        new EventSystem;
        new InputSystem;
        new ObjectManager;
    }

    // An empty prefix matches every line, because comparing zero characters always gives 0.
    // TraceOf("") therefore returns the whole trace.
    std::vector<std::string> TraceOf(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& line : g_Trace) {
            if (line.compare(0, prefix.size(), prefix) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }

    TarnhollowApp* app = nullptr;
    TraceProcedure* a = nullptr;
    TraceProcedure* b = nullptr;
    TraceProcedure* c = nullptr;
    TraceProcedure* d = nullptr;
    std::vector<IProcedure*> extras;
    bool destroyed = false;
};

TEST_F(AppTest, FrameRunsTheSwitchThenTheProcedureThenTheSystemsInOrder)
{
    CreateFrameSystems();
    MakeProcedures();
    app->SetActiveProcedure(b);
    EXPECT_TRUE(g_Trace.empty()); // nothing happens inside the request

    app->Update(1.0f / 30);
    // The switch runs first: the old procedure's Destroy, then the new one's Init. Next the
    // procedure ticks, then the systems tick in this fixed order: TimeSystem, VariableSystem,
    // InputSystem, EventSystem, ObjectManager.
    EXPECT_EQ((std::vector<std::string>{"switch", "A Destroy", "B Init", "Tick procedure", "B Tick",
                                        "Tick TimeSystem", "Tick VariableSystem", "Tick InputSystem",
                                        "Tick EventSystem", "Tick ObjectManager"}),
              g_Trace);

    g_Trace.clear();
    app->Update(1.0f / 30);
    // With no pending request the second frame starts straight with the procedure tick, and active
    // and last agree.
    EXPECT_EQ("Tick procedure", g_Trace.front());
    EXPECT_EQ(0, std::count(g_Trace.begin(), g_Trace.end(), "switch"));
    EXPECT_EQ(b, app->GetActiveProcedure());
    EXPECT_EQ(b, app->GetLastProcedure());
}

TEST_F(AppTest, SwitchContract)
{
    struct Case
    {
        const char* what;
        std::vector<int> requests; // indexes into A B C D; -1 is an absent procedure
        std::vector<std::string> expected;
    };
    // Only the last request is applied. A request back to the active procedure cancels the earlier
    // ones. A null request is refused without cancelling anything.
    const Case cases[] = {
        {"one request", {1}, {"A Destroy", "B Init"}},
        {"two requests: the first target is untouched", {1, 2}, {"A Destroy", "C Init"}},
        {"three requests", {1, 2, 3}, {"A Destroy", "D Init"}},
        {"back to the active one cancels", {1, 0}, {}},
        {"the active one changes nothing", {0}, {}},
        {"an absent procedure is refused", {-1}, {}},
        {"an absent procedure does not cancel an earlier request", {2, -1}, {"A Destroy", "C Init"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        MakeProcedures();
        IProcedure* all[] = {a, b, c, d};
        g_Trace.clear();
        for (int index : test.requests) {
            app->SetActiveProcedure(index < 0 ? nullptr : all[index]);
        }
        // A zero-length frame is enough to apply the pending request.
        app->Update(0.0f);
        std::vector<std::string> seen;
        for (const std::string& line : g_Trace) {
            // Only Init and Destroy lines matter here; tick lines are filtered out.
            if (line.find(" Init") != std::string::npos || line.find(" Destroy") != std::string::npos) {
                seen.push_back(line);
            }
        }
        EXPECT_EQ(test.expected, seen);
        // Whatever the requests were, after the frame the last procedure equals the active one.
        EXPECT_EQ(app->GetActiveProcedure(), app->GetLastProcedure());
        // Each case builds fresh procedures, so this case's procedures are released and the
        // members nulled before the next MakeProcedures.
        for (IProcedure** member : Members()) {
            (*member)->release();
            *member = nullptr;
        }
    }
}

TEST_F(AppTest, ShutdownDestroysTheActiveProcedureThenDeletesAllThenTheSystems)
{
    CreateFrameSystems(); // the settings among them
    new LoggerSystem;
    new ProfSystem;
    MakeProcedures();
    app->SetActiveProcedure(b);
    // With the run flag cleared, the same Update finishes its frame and then shuts the app down.
    app->SetRun(false);
    app->Update(0.0f); // switches to B, ticks, then shuts down
    // Marks the procedures as already deleted, so TearDown does not release them.
    destroyed = true;

    // A normal shutdown calls the exit hook once, with status 0.
    EXPECT_EQ((std::vector<int>{0}), g_ExitStatus);
    // The app's own "Destroy" line marks the start of shutdown. The line before it must be the
    // last system tick, which proves the frame completed first.
    const std::vector<std::string>::iterator shutdown = std::find(g_Trace.begin(), g_Trace.end(), "Destroy");
    ASSERT_NE(g_Trace.end(), shutdown);
    EXPECT_EQ("Tick ObjectManager", *(shutdown - 1));
    const std::vector<std::string> after(shutdown + 1, g_Trace.end());
    // Shutdown destroys the active procedure B and then deletes all four procedures in member
    // order. After that the systems are destroyed from ObjectManager back to LoggerSystem.
    EXPECT_EQ((std::vector<std::string>{"B Destroy", "A deleted", "B deleted", "C deleted", "D deleted",
                                        "Destroy ObjectManager", "Destroy InputSystem", "Destroy EventSystem",
                                        "Destroy TimeSystem", "Destroy VariableSystem", "Destroy ProfSystem",
                                        "Destroy LoggerSystem"}),
              after);
    EXPECT_EQ(nullptr, app->GetActiveProcedure());
    EXPECT_EQ(nullptr, app->m_pLobbyProcedure);
    EXPECT_EQ(nullptr, VariableSystem::GetSingletonPtr());
    EXPECT_EQ(nullptr, LoggerSystem::GetSingletonPtr());
    // logging after the logger is gone does nothing
    LoggerSystem::LogInfo("after shutdown\n");

    // a second shutdown request does nothing
    app->Destroy();
    EXPECT_EQ(1u, g_ExitStatus.size());
}

TEST_F(AppTest, ShutdownWithARequestPendingLeavesTheEnteredProcedure)
{
    MakeProcedures();
    // C is only requested. Quitting before the next frame must destroy A, the procedure that was
    // actually entered, and never C.
    app->SetActiveProcedure(c); // requested, never entered
    app->OnQuit();
    destroyed = true;
    const std::vector<std::string> leaves = TraceOf("");
    EXPECT_NE(leaves.end(), std::find(leaves.begin(), leaves.end(), "A Destroy"));
    EXPECT_EQ(leaves.end(), std::find(leaves.begin(), leaves.end(), "C Destroy"));
    EXPECT_EQ((std::vector<int>{0}), g_ExitStatus);
}

TEST_F(AppTest, SettingsRules)
{
    VariableSystem* variables = new VariableSystem;
    auto setSys = [variables](const char* key, const char* value) {
        variables->SetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", key, value);
    };

    const struct
    {
        const char* value; // null: absent
        int fps;
    } fpsCases[] = {{nullptr, 30}, {"10", 20}, {"100", 60}, {"45", 45}, {"20", 20}, {"60", 60}, {"x", 30}};
    for (const auto& test : fpsCases) {
        SCOPED_TRACE(test.value != nullptr ? test.value : "absent");
        if (test.value != nullptr) {
            setSys("FPS", test.value);
        }
        EXPECT_EQ(test.fps, app->GetFPS());
    }

    const struct
    {
        const char* value;
        int channel;
    } channelCases[] = {{"ios", 2},    {"win32", 1}, {"huawei", 3}, {"gfan", 4}, {"xiaomi", 5},
                        {"91", 6},     {"IOS", 0},   {"other", 0},  {"ios ", 0}};
    // Before any AppChannelType is set, the channel is 0.
    EXPECT_EQ(0, app->GetAppChannel());
    for (const auto& test : channelCases) {
        SCOPED_TRACE(test.value);
        setSys("AppChannelType", test.value);
        EXPECT_EQ(test.channel, app->GetAppChannel());
    }
}

TEST_F(AppTest, CompareVersionCountsMissingFieldsAsZero)
{
    const struct
    {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"1.10", "1.9", 1},  {"1.2", "1.3", -1},   {"2.0", "2.0.1", -1}, {"2.0.1", "2.0", 1},
        {"1.2.5", "1.2", 1}, {"1.2", "1.2.0", 0},  {"1.2.0.0", "1.2", 0}, {"", "", 0},
        {"", "0.1", -1},     {"3", "2.9.9", 1},    {"1..2", "1.2", 0},   {"1.0.5", "1.0.4", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.a) + " vs " + test.b);
        EXPECT_EQ(test.result, TarnhollowApp::CompareVersion(test.a, test.b));
        // Swapping the arguments must negate the result for every case.
        EXPECT_EQ(-test.result, TarnhollowApp::CompareVersion(test.b, test.a));
    }
    // Two null versions compare equal.
    EXPECT_EQ(0, TarnhollowApp::CompareVersion(nullptr, nullptr));
}

TEST_F(AppTest, VersionPrefersANewerOrEqualAccountVersion)
{
    VariableSystem* variables = new VariableSystem;
    const struct
    {
        const char* account; // null: not set
        const char* system;
        const char* result;
    } cases[] = {
        {"1.0.5", "1.0.4", "1.0.5"},
        {"1.0.3", "1.0.4", "1.0.4"},
        {"1.0.4", "1.0.4", "1.0.4"},
        {"1.0.4.1", "1.0.4", "1.0.4.1"},
        {nullptr, "1.0.4", "1.0.4"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.result);
        // A fresh VariableSystem per case keeps the previous case's account version from leaking
        // into this one.
        delete VariableSystem::GetSingletonPtr();
        variables = new VariableSystem;
        variables->SetVariable(VariableSystem::SOURCE_SYSTEM, "Version", "Version", test.system);
        if (test.account != nullptr) {
            variables->SetVariable(VariableSystem::SOURCE_MEMORY, "Version", "Version", test.account);
            // the account file's source is 4; the memory source shows the
            // lookup does not mix sources
            EXPECT_EQ(test.system, app->GetVersion());
            variables->SetVariable(VariableSystem::SOURCE_ACCOUNT, "Version", "Version", test.account);
        }
        EXPECT_EQ(test.result, app->GetVersion());
    }
}

TEST_F(AppTest, OnceASecondTimersFollowRealSecondsUnderTimeScale)
{
    new VariableSystem;
    LocalPlayerDataManager* player = new LocalPlayerDataManager(false, false);
    player->m_sceretshop_update_countdown = 3725;
    // onEnter starts the once-a-second timers on the director's scheduler.
    app->onEnter();
    app->SetTimeScale(1.0f);
    // Doubling the time scale must not speed up these timers.
    app->SetTimeScale(2.0f);

    // three and a half real seconds in frames of 1/30 s
    CCDirector* director = CCDirector::sharedDirector();
    // 105 frames of 1/30 s make 3.5 real seconds, so each timer fires 3 times.
    for (int i = 0; i < 105; ++i) {
        director->mainLoop(1.0f / 30);
    }
    EXPECT_EQ(3u, TraceOf("OnLocalPlayerTimer").size());
    EXPECT_EQ(3u, TraceOf("OnCountdownTimer").size());
    // The countdown drops by one per firing, from 3725 to 3722, which is 1 h 2 min 2 s and is
    // shown as "01:02:02".
    EXPECT_EQ(3722, player->m_sceretshop_update_countdown);
    EXPECT_EQ("01:02:02", player->m_str_sceretshop_update_countdown);

    // a refused scale keeps the timers as they are
    app->SetTimeScale(0.0f);
    // Zero and negative scales are refused, so the scale stays 2. Thirty more frames add one real
    // second, for 4.5 s in all, which gives a fourth firing.
    app->SetTimeScale(-1.0f);
    for (int i = 0; i < 30; ++i) {
        director->mainLoop(1.0f / 30);
    }
    EXPECT_EQ(4u, TraceOf("OnLocalPlayerTimer").size());
    EXPECT_EQ(4u, TraceOf("OnCountdownTimer").size());
}

TEST_F(AppTest, CountdownTextAtZeroStaysZero)
{
    LocalPlayerDataManager* player = new LocalPlayerDataManager(false, false);
    player->m_sceretshop_update_countdown = 0;
    // A countdown already at zero is not decremented, and its text stays at all zeros.
    app->OnCountdownTimer(1.0f);
    EXPECT_EQ(0, player->m_sceretshop_update_countdown);
    EXPECT_EQ("00:00:00", player->m_str_sceretshop_update_countdown);
}

TEST_F(AppTest, NetworkChangesAlertOutsideLoginAndUpdate)
{
    EventSystem* events = new EventSystem;
    // The counter is static so the capture-free lambda can reach it. It is reset because a static
    // keeps its value between runs.
    static int s_Alerts = 0;
    s_Alerts = 0;
    events->RegisterEvent(17, [](int, const std::string&, std::list<std::string>&) { ++s_Alerts; }, "alerts");
    MakeProcedures();
    app->m_pLastProcedure = app->m_pActiveProcedure = b; // the login
    app->onNetworkAvailable();
    app->onNetworkUnavailable();
    // With the login procedure active, neither network change raises event 17.
    EXPECT_EQ(0, s_Alerts);
    app->m_pLastProcedure = app->m_pActiveProcedure = c;
    app->onNetworkAvailable();
    app->onNetworkUnavailable();
    // With the lobby active, each change raises one alert, so the two calls give two.
    EXPECT_EQ(2, s_Alerts);
}

TEST_F(AppTest, PlatformCallbacksPushTheirWindowsAndRecordTheirClientEvents)
{
    EventSystem* events = new EventSystem;
    static std::vector<int> s_Pushed;
    for (int id : {190, 332}) {
        events->RegisterEvent(
            id, [](int event, const std::string&, std::list<std::string>&) { s_Pushed.push_back(event); },
            "callbacks");
    }
    const struct
    {
        const char* what;
        // Each case calls its callback through a pointer to a member function of the app.
        void (TarnhollowApp::*callback)();
        int event;
        int clientEvent; // 0: none recorded
    } cases[] = {
        {"video played to its end", &TarnhollowApp::onVideoPlayEnd, 190, 19},
        {"surface created", &TarnhollowApp::onSurfaceCreated, 332, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        s_Pushed.clear();
        // The last client event is reset to 0 first, so a callback that records nothing leaves 0.
        PlatformAccountBridge::RecordClientEvent(0);
        (app->*test.callback)();
        EXPECT_EQ((std::vector<int>{test.event}), s_Pushed);
        EXPECT_EQ(test.clientEvent, PlatformAccountBridge::GetLastClientEvent());
    }
}

TEST_F(AppTest, NetworkHostReachesTheLoginOnlyWhenItIsOne)
{
    new VariableSystem;
    // The login member holds a TraceProcedure, so the host's login calls have no login procedure
    // to reach.
    MakeProcedures(); // the login member holds a procedure of another class
    AppNetHost& host = AppNetHost::Instance();
    host.SetLoginState(2);
    host.RequestServerList();
    host.ChangeToLobbyProcedure();
    // None of the host calls changed the procedure, so A stays active.
    EXPECT_EQ(a, app->GetActiveProcedure());

    // the client events of the network layer reach the platform bridge
    PlatformAccountBridge::RecordClientEvent(0);
    host.RecordClientEvent(16);
    // The host forwards the network layer's client event unchanged to the platform bridge.
    EXPECT_EQ(16, PlatformAccountBridge::GetLastClientEvent());
}

TEST_F(AppTest, LifecycleReachesTheActiveProcedureAndTheDirector)
{
    CCDirector* director = CCDirector::sharedDirector();
    // without an entered procedure going to the background does nothing
    app->applicationDidEnterBackground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(g_Trace.empty());

    MakeProcedures();
    // From here each lifecycle call both changes the director's state and is forwarded to the
    // active procedure A.
    app->applicationWillResignActive();
    EXPECT_TRUE(director->isPaused());
    app->applicationDidBecomeActive();
    EXPECT_FALSE(director->isPaused());
    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ((std::vector<std::string>{"A OnPause", "A OnResume", "A OnEnterBackground", "A OnEnterForeground"}),
              g_Trace);
}

TEST_F(AppTest, FailedStartUpNamesTheStepAndExitsNonZero)
{
    TempFolder resources;
    TempFolder documents;
    // Both path roots point at empty temp folders, so start-up sees only the files written below.
    PlatformPaths::SetResourceDir(resources.Path());
    PlatformPaths::SetDocumentDir(documents.Path());
    CCFileUtils::sharedFileUtils()->setResourceRoot(resources.Path());
    // The log configuration is present, so the logger starts, and the failure happens at the
    // script step.
    resources.Write("resource/config/log.xml",
                    "<Log><ConsoleLogMode value=\"0\" /><FileLogMode value=\"1\" /><FileLogLevel value=\"0\" /></Log>");
    // no resource/script/env.lua: the script system cannot start

    testing::internal::CaptureStderr();
    // Launching fails, exits with status 1, names the failed step, and prints a fatal line to
    // stderr.
    EXPECT_FALSE(app->applicationDidFinishLaunching());
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ((std::vector<int>{1}), g_ExitStatus);
    EXPECT_EQ("ScriptSystem", app->GetFailedStep());
    EXPECT_NE(std::string::npos, stderrText.find("[FATAL] Init TarnhollowApp Failed, Step=ScriptSystem"));

    // the systems started before the failure are left as they are
    EXPECT_NE(nullptr, EventSystem::GetSingletonPtr());
    // The script system, script engine, path overrides and file utilities are cleared here, so
    // later tests do not inherit this test's state.
    delete ScriptSystem::GetSingletonPtr();
    CCScriptEngineManager::purgeSharedManager();
    PlatformPaths::SetResourceDir("");
    PlatformPaths::SetDocumentDir("");
    CCFileUtils::purgeFileUtils();
}

} // namespace
