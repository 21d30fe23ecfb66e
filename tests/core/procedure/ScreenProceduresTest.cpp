/*
 * Checks that each screen procedure pushes the expected events when it is entered with Init and
 * left with Destroy, that values set before entry are used once and then reset, and how the lobby
 * and loading procedures switch the application's active procedure. Every event id a procedure may
 * push has the same recording listener, so each test compares the exact ordered list of pushes.
 * Three window ids come from Lua globals that SetUp defines, and the application object must exist
 * before the lobby and loading cases point its procedure members at test objects.
 */
#include <functional>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "CCLuaEngine.h"
#include "EventSystem.h"
#include "GameProcedures.h"
#include "LocalPlayerDataManager.h"
#include "ScriptSystem.h"
#include "VariableSystem.h"

namespace {

// Every delivery Record receives, in order; a global because listeners are plain function pointers
// with no context.
std::vector<std::string> g_Shown;

// Joins the id and each argument with colons, so id 464 with arguments {"2"} becomes "464:2" and
// id 61 with none stays "61"; the event name is ignored.
void Record(int id, const std::string&, std::list<std::string>& args)
{
    std::string text = std::to_string(id);
    for (const std::string& arg : args) {
        text += ":" + arg;
    }
    g_Shown.push_back(text);
}

// Events recorded in order, the script-defined event ids, and the
// application object whose lobby member the lobby test fills.
class ScreenProceduresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared first so nothing left from an earlier test is compared.
        g_Shown.clear();
        variables = new VariableSystem;
        events = new EventSystem;
        // One listener per id that any expectation below names, so an id pushed but missing here
        // would go unrecorded and fail the comparison.
        for (int id : {47, 48, 51, 52, 61, 73, 166, 170, 253, 261, 269, 306, 310, 464, 548, 569, 582, 595, 598,
                       599, 609, 701, 702, 703}) {
            events->RegisterEvent(id, &Record, "test");
        }
        scripts = new ScriptSystem;
        // The script ids must exist before any procedure reads them; the vanish id is set as a Lua
        // string, yet the table still expects "702" from it.
        cocos2d::CCLuaEngine::defaultEngine()->executeString(
            "_TYPED_EVENT_SHOW_EMAILWINDOW_ = 701\n_TYPED_EVENT_SHOW_VANISHWINDOW_ = '702'\n"
            "_TYPED_EVENT_SHOW_PRESENTGIFTWINDOW_ = 703\n");
        app = new TarnhollowApp;
    }

    void TearDown() override
    {
        // Teardown runs roughly in reverse of SetUp, with the application released first.
        app->release();
        delete scripts;
        cocos2d::CCScriptEngineManager::sharedManager()->setScriptEngine(cocos2d::CCLuaEngine::defaultEngine());
        cocos2d::CCScriptEngineManager::purgeSharedManager();
        delete events;
        delete variables;
    }

    std::vector<std::string> Enter(IProcedure* procedure)
    {
        // Clearing before Init means the returned list holds only the entry events of this call.
        g_Shown.clear();
        procedure->Init();
        return g_Shown;
    }

    VariableSystem* variables = nullptr;
    EventSystem* events = nullptr;
    ScriptSystem* scripts = nullptr;
    TarnhollowApp* app = nullptr;
};

typedef std::vector<std::string> Events;

TEST_F(ScreenProceduresTest, EntryAsksForTheScreensWindows)
{
    struct Case
    {
        std::function<IProcedure*()> make;
        int type;
        Events entry;
        Events exit;
    };
    // Each list is compared in order, so the equip, shoulder bag, vanish and destiny cases also
    // pin down that their own windows are pushed before or around 464.
    const Case cases[] = {
        {[] { return new SelectServerProcedure; }, 3, {"47"}, {"48"}},
        {[] { return new LobbyProcedure; }, 6, {"464:2", "61", "598"}, {}},
        {[] { return new LoadingProcedure; }, 4, {"51"}, {"52"}},
        {[] { return new StoreProcedure; }, 9, {"464:1", "261"}, {}},
        {[] { return new CultivateProcedure; }, 10, {"464:1", "73"}, {}},
        {[] { return new ExchangeAttendantProcedure; }, 12, {"464:3", "310:0"}, {}},
        {[] { return new SelectSceneProcedure; }, 13, {"464:4"}, {}},
        {[] { return new InformationProcedure; }, 14, {"464:1", "253"}, {}},
        {[] { return new EmailProcedure; }, 20, {"464:1", "701"}, {}},
        {[] { return new AdventureProcedure; }, 22, {"464:6", "569", "548"}, {}},
        {[] { return new ExerciseProcedure; }, 23, {"464:5", "595"}, {}},
        {[] { return new EquipProcedure; }, 24, {"598", "582", "464:1"}, {}},
        {[] { return new ShoulderBagProcedure; }, 25, {"598", "269", "464:8"}, {}},
        {[] { return new VanishProcedure; }, 26, {"702", "464:1"}, {}},
        {[] { return new HeroBookProcedure; }, 28, {"464:1", "703"}, {}},
        {[] { return new DestinyProcedure; }, 29, {"609", "599", "464:1"}, {}},
    };
    for (const Case& test : cases) {
        IProcedure* procedure = test.make();
        SCOPED_TRACE(procedure->GetType());
        EXPECT_EQ(test.type, procedure->GetType());
        EXPECT_EQ(test.entry, Enter(procedure));
        // Cleared so the exit list holds only what Destroy pushes; an empty exit list means
        // Destroy pushes nothing.
        g_Shown.clear();
        procedure->Destroy();
        EXPECT_EQ(test.exit, g_Shown);
        procedure->release();
    }
}

TEST_F(ScreenProceduresTest, OneShotEntryValues)
{
    AdventureProcedure* adventure = new AdventureProcedure;
    // The first entry shows the value as "548:3"; the second pushes a bare "548", so the value
    // does not outlive one entry.
    adventure->m_iDefaultActive = 3;
    EXPECT_EQ((Events{"464:6", "569", "548:3"}), Enter(adventure));
    EXPECT_EQ((Events{"464:6", "569", "548"}), Enter(adventure));
    adventure->release();

    ExerciseProcedure* exercise = new ExerciseProcedure;
    // The custom event 166 replaces 595 for one entry only, and the rank type is put back to 1
    // during that entry.
    exercise->m_ShowEvent = 166;
    exercise->m_RankType = 3;
    EXPECT_EQ((Events{"464:5", "166"}), Enter(exercise));
    EXPECT_EQ(1, exercise->m_RankType);
    EXPECT_EQ((Events{"464:5", "595"}), Enter(exercise));
    exercise->release();

    ExchangeAttendantProcedure* exchange = new ExchangeAttendantProcedure;
    // The argument 7 appears as "310:7"; Destroy returns it to 0, which matches the "310:0" of a
    // fresh procedure in the table above.
    exchange->SetDressArgument(7);
    EXPECT_EQ((Events{"464:3", "310:7"}), Enter(exchange));
    exchange->Destroy();
    EXPECT_EQ(0, exchange->GetDressArgument());
    exchange->release();

    // the information screen puts the player into its activity
    LocalPlayerDataManager* player = new LocalPlayerDataManager(false, false);
    // Starts at 1 so the change to 4 on entry is visible, while the flag set below is cleared by
    // the same entry.
    player->m_ActivityStateType = 1;
    InformationProcedure* information = new InformationProcedure;
    information->m_bFlag = true;
    EXPECT_EQ((Events{"464:1", "253"}), Enter(information));
    EXPECT_EQ(4, player->m_ActivityStateType);
    EXPECT_FALSE(information->m_bFlag);
    information->release();
    delete player;

    EquipProcedure* equip = new EquipProcedure;
    equip->m_equipType = 4;
    // Destroy alone, without an entry, puts the equip type back to 1.
    equip->Destroy();
    EXPECT_EQ(1, equip->m_equipType);
    equip->release();
}

TEST_F(ScreenProceduresTest, SceneSelectionShowsTheWindowOfItsKind)
{
    const struct
    {
        int kind;
        // Kinds 1 to 3 each add one window after "464:4"; kind 0 and the unlisted kind 9 add
        // nothing.
        Events shown;
    } cases[] = {{0, {"464:4"}}, {1, {"464:4", "166"}}, {2, {"464:4", "170"}}, {3, {"464:4", "306"}}, {9, {"464:4"}}};
    // One procedure serves every case, so the kind is set again before each entry.
    SelectSceneProcedure* select = new SelectSceneProcedure;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        select->SetSceneKind(test.kind);
        EXPECT_EQ(test.shown, Enter(select));
    }
    select->release();
}

TEST_F(ScreenProceduresTest, LobbyReturnReentersInPlaceWhenActive)
{
    LobbyProcedure* lobby = new LobbyProcedure;
    TraceProcedure* other = new TraceProcedure("other");
    // The lobby must be both the application's lobby member and the active procedure for the
    // immediate re-entry path.
    app->m_pLobbyProcedure = lobby;
    app->m_pLastProcedure = app->m_pActiveProcedure = lobby;

    g_Shown.clear();
    lobby->ChangeToLobbyProcedure();
    EXPECT_EQ((Events{"464:2", "61", "598"}), g_Shown); // left and entered again at once
    EXPECT_EQ(lobby, app->GetActiveProcedure());

    app->m_pLastProcedure = app->m_pActiveProcedure = other;
    g_Shown.clear();
    lobby->ChangeToLobbyProcedure();
    // With another procedure active nothing is pushed, yet GetActiveProcedure already reports the
    // lobby.
    EXPECT_TRUE(g_Shown.empty());
    EXPECT_EQ(lobby, app->GetActiveProcedure()); // a request for the next frame

    // The application's members are cleared before these procedures are released, so its own
    // release in TearDown does not reach them.
    app->m_pLobbyProcedure = nullptr;
    app->m_pActiveProcedure = app->m_pLastProcedure = nullptr;
    lobby->release();
    other->release();
}

TEST_F(ScreenProceduresTest, LoadingGoesOnOnceEveryItemHasLoaded)
{
    TraceProcedure* world = new TraceProcedure("world");
    TraceProcedure* pvp = new TraceProcedure("pvp");
    app->m_pWorldProcedure = world;
    app->m_pPVPProcedure = pvp;
    const struct
    {
        int next;
        IProcedure* target;
    } cases[] = {{LoadingProcedure::NEXT_NONE, nullptr}, {LoadingProcedure::NEXT_WORLD, world},
                 {LoadingProcedure::NEXT_PVP, pvp}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.next);
        LoadingProcedure* loading = new LoadingProcedure;
        // The loading procedure is made active so a switch away from it can be observed.
        app->m_pLastProcedure = app->m_pActiveProcedure = loading;
        loading->SetNextProcedureType(test.next);
        loading->GetLoadList().push_back({1, "a.png"});
        loading->GetLoadList().push_back({0, "b.plist"});
        loading->Init();
        // The first of two finished items must not move on; only the second one, the last
        // outstanding item, does.
        loading->OnLoadFinished();
        EXPECT_EQ(loading, app->GetActiveProcedure()); // one item still loading
        loading->OnLoadFinished();
        // With NEXT_NONE the loading procedure stays active; otherwise the world or PvP procedure
        // takes over.
        EXPECT_EQ(test.target != nullptr ? test.target : loading, app->GetActiveProcedure());
        loading->release();
    }
    app->m_pWorldProcedure = app->m_pPVPProcedure = nullptr;
    app->m_pActiveProcedure = app->m_pLastProcedure = nullptr;
    world->release();
    pvp->release();
}

} // namespace
