/*
 * Implements the thin screen states. ScreenProcedure wraps entry and exit in timed chunks named
 * after the class: Init calls the subclass's Enter and logs, Destroy calls Leave and logs, and the
 * default Leave unloads every window and frees memory. Each Enter pushes the events that show its
 * windows and picks a bottom-bar page, often reading fields that other code set before the switch.
 * Several Leave overrides reset those fields, so the next visit starts from defaults. Player data
 * and script support compile in only when their headers exist; otherwise the helpers do nothing or
 * return 0.
 */
#include "GameProcedures.h"

#include "LoggerSystem.h"
#include "TarnhollowApp.h"

#if __has_include("LocalPlayerDataManager.h")
#include "LocalPlayerDataManager.h"
#define PROCEDURE_HAS_PLAYER 1
#endif
#if __has_include("ScriptSystem.h")
#include "CCLuaEngine.h"
#include "ScriptSystem.h"
#define PROCEDURE_HAS_SCRIPT 1
#endif

namespace {

enum
{
    // Event ids pushed to the window layer. SHOW and HIDE pairs differ by one.
    EVENT_SHOW_SELECTSERVERWINDOW = 47,
    EVENT_HIDE_SELECTSERVERWINDOW = 48,
    EVENT_SHOW_LOADINGWINDOW = 51,
    EVENT_HIDE_LOADINGWINDOW = 52,
    EVENT_SHOW_LOBBYWINDOW = 61,
    EVENT_SHOW_SACRIFICEWINDOW = 73,
    EVENT_SHOW_MISSIONWINDOW = 166,
    EVENT_SHOW_BIGMAPWINDOW = 170,
    EVENT_SHOW_NOTICEWINDOW = 253,
    EVENT_SHOW_ITEMSTOREWINDOW = 261,
    EVENT_SHOW_ITEMLISTWINDOW = 269,
    EVENT_SHOW_ACTIVITYMAPWINDOW = 306,
    EVENT_SHOW_DRESSWINDOW = 310,
    EVENT_SHOW_ADVENTUREWINDOW = 548,
    EVENT_SHOW_ADVENTUREBACKWINDOW = 569,
    EVENT_SHOW_EQUIPLISTWINDOW = 582,
    EVENT_SHOW_EXERCISEWINDOW = 595,
    EVENT_SHOW_AVATARWINDOW = 598,
    EVENT_HIDE_AVATARWINDOW = 599,
    EVENT_SHOW_DESTINYWINDOW = 609,
};

// The activity the information screen stands for.
enum
{
    // Written into the player's activity state on each entry to the information screen.
    ACTIVITY_INFORMATION = 4,
};

TarnhollowApp* App()
{
    return TarnhollowApp::GetSingletonPtr();
}

// Runs the named script function when scripts are compiled in and the script system exists.
// Otherwise it does nothing.
void RunScriptFunction(const char* name)
{
#ifdef PROCEDURE_HAS_SCRIPT
    if (ScriptSystem* scripts = ScriptSystem::GetSingletonPtr()) {
        scripts->ExecuteFunction(name);
    }
#else
    (void)name;
#endif
}

} // namespace

// ---- shared entry and exit ---------------------------------------------------

ScreenProcedure::ScreenProcedure(int type, const char* className)
    : SimpleProcedure(type),
      m_ClassName(className),
      m_InitChunk(std::string(className) + "::Init()"),
      m_DestroyChunk(std::string(className) + "::Destroy()"),
      m_FreeChunk(std::string(className) + "::ForceFreeMemory")
{
}

// The chunk name was built in the constructor, so its c_str stays valid for the life of the
// object.
void ScreenProcedure::ForceFreeMemory()
{
    BeginChunk(m_FreeChunk.c_str());
    SimpleProcedure::ForceFreeMemory();
    EndChunk();
}

// Enter runs inside the init chunk, so its time is counted in Init's.
bool ScreenProcedure::Init()
{
    BeginChunk(m_InitChunk.c_str());
    Enter();
    LoggerSystem::LogInfo("%s: Enter\n", m_ClassName);
    EndChunk();
    return true;
}

void ScreenProcedure::Destroy()
{
    BeginChunk(m_DestroyChunk.c_str());
    Leave();
    LoggerSystem::LogInfo("%s: Leave\n", m_ClassName);
    EndChunk();
}

void ScreenProcedure::Leave()
{
    // Every window is unloaded before the memory pass.
    UnloadAllWindows();
    ForceFreeMemory();
}

int ScreenProcedure::ScriptEventId(const char* name)
{
#ifdef PROCEDURE_HAS_SCRIPT
    if (ScriptSystem::GetSingletonPtr() != nullptr) {
        if (cocos2d::CCLuaEngine* engine = cocos2d::CCLuaEngine::defaultEngine()) {
            // Reads the script global of that name as an integer. With no script system or engine,
            // the id is 0.
            return engine->getLuaStack()->getGlobalInt(name);
        }
    }
#else
    (void)name;
#endif
    return 0;
}

// ---- server selection -----------------------------------------------------------

SelectServerProcedure::SelectServerProcedure() : ScreenProcedure(PROCEDURE_SELECTSERVER, "SelectServerProcedure") {}

void SelectServerProcedure::Enter()
{
    PushEvent(EVENT_SHOW_SELECTSERVERWINDOW);
}

void SelectServerProcedure::Leave()
{
    // Only the server window is hidden, by event; the other windows are not unloaded here.
    PushEvent(EVENT_HIDE_SELECTSERVERWINDOW);
    ForceFreeMemory();
}

// ---- lobby ------------------------------------------------------------------------

LobbyProcedure::LobbyProcedure() : ScreenProcedure(PROCEDURE_LOBBY, "LobbyProcedure") {}

void LobbyProcedure::Enter()
{
    ShowBottomBar(2);
    PushEvent(EVENT_SHOW_LOBBYWINDOW);
    // The lobby opens with the avatar window next to its own.
    PushEvent(EVENT_SHOW_AVATARWINDOW);
}

void LobbyProcedure::Leave()
{
    UnloadAllWindows();
    ForceFreeMemory();
}

void LobbyProcedure::ChangeToLoadingProcedure()
{
    if (TarnhollowApp* app = App()) {
        app->SetActiveProcedure(app->m_pLoadingProcedure);
    }
    LoggerSystem::LogInfo("LoginProcedure: ChangeToLoadingProcedure\n");
}

void LobbyProcedure::ChangeToLobbyProcedure()
{
    UnloadAllWindows();
    TarnhollowApp* app = App();
    // When it is already active, the lobby restarts in place with Destroy and Init rather than
    // going through SetActiveProcedure.
    if (app != nullptr && app->GetActiveProcedure() == this) {
        Destroy();
        Init();
        return;
    }
    if (app != nullptr) {
        app->SetActiveProcedure(app->m_pLobbyProcedure);
    }
    LoggerSystem::LogInfo("LoginProcedure: ChangeToLobbyProcedure\n");
}

// ---- loading ----------------------------------------------------------------------

LoadingProcedure::LoadingProcedure()
    : ScreenProcedure(PROCEDURE_LOADING, "LoadingProcedure"), m_NextProcedureType(NEXT_NONE), m_LoadedCount(0)
{
}

void LoadingProcedure::Enter()
{
    // Each entry restarts the count, so OnLoadFinished counts only this visit's loads.
    m_LoadedCount = 0;
    PushEvent(EVENT_SHOW_LOADINGWINDOW);
    if (!m_LoadList.empty()) {
        // the engine has no asynchronous texture or sprite-sheet loader yet:
        // the items stay pending and the state waits, as for any load that
        // never completes
        LoggerSystem::LogWaring("LoadingProcedure: no asynchronous loader, %u items pending\n",
                                static_cast<unsigned>(m_LoadList.size()));
    }
}

void LoadingProcedure::Leave()
{
    // The loading window is hidden by event before the rest unload. Memory is not forced free
    // here.
    PushEvent(EVENT_HIDE_LOADINGWINDOW);
    UnloadAllWindows();
}

void LoadingProcedure::OnLoadFinished()
{
    ++m_LoadedCount;
    // With three items, the first two calls return here and the third goes on. With an empty list,
    // the first call already passes.
    if (m_LoadedCount < static_cast<int>(m_LoadList.size())) {
        return;
    }
    TarnhollowApp* app = App();
    if (app == nullptr) {
        return;
    }
    // NEXT_NONE leaves the loading state active after every item has loaded.
    if (m_NextProcedureType == NEXT_PVP) {
        app->SetActiveProcedure(app->m_pPVPProcedure);
        LoggerSystem::LogInfo("LoadingProcedure: ChangeToWorldProcedure\n");
    } else if (m_NextProcedureType == NEXT_WORLD) {
        app->SetActiveProcedure(app->m_pWorldProcedure);
        LoggerSystem::LogInfo("LoadingProcedure: ChangeToWorldProcedure\n");
    }
}

// ---- store, cultivate, exchange ----------------------------------------------------

StoreProcedure::StoreProcedure() : ScreenProcedure(PROCEDURE_STORE, "StoreProcedure") {}

void StoreProcedure::Enter()
{
    ShowBottomBar(1);
    PushEvent(EVENT_SHOW_ITEMSTOREWINDOW);
}

CultivateProcedure::CultivateProcedure() : ScreenProcedure(PROCEDURE_CULTIVATE, "CultivateProcedure") {}

void CultivateProcedure::Enter()
{
    ShowBottomBar(1);
    PushEvent(EVENT_SHOW_SACRIFICEWINDOW);
}

void CultivateProcedure::Leave()
{
    UnloadAllWindows();
    // the cultivate screens hold many large images: release twice, so that
    // what the first pass let go of frees what it held in turn
    ForceFreeMemory();
    ForceFreeMemory();
}

ExchangeAttendantProcedure::ExchangeAttendantProcedure()
    : ScreenProcedure(PROCEDURE_EXCHANGE, "ExchangeAttendantProcedure"), m_DressArgument(0)
{
}

void ExchangeAttendantProcedure::Enter()
{
    ShowBottomBar(3);
    // The argument goes as text, e.g. 7 as "7". Leave resets it, so a visit without a new value
    // sends "0".
    PushEvent(EVENT_SHOW_DRESSWINDOW, std::to_string(m_DressArgument));
}

void ExchangeAttendantProcedure::Leave()
{
    m_DressArgument = 0;
    UnloadAllWindows();
    ForceFreeMemory();
}

// ---- scene selection, information, mail --------------------------------------------

SelectSceneProcedure::SelectSceneProcedure()
    : ScreenProcedure(PROCEDURE_SELECT, "SelectSceneProcedure"), m_LastBigMapSelection(-1), m_SceneKind(0)
{
}

void SelectSceneProcedure::Enter()
{
    ShowBottomBar(4);
    // Kind 0, the initial value, or any other unlisted kind shows only the bottom bar.
    switch (m_SceneKind) {
    case SCENE_ACTIVITYMAP:
        PushEvent(EVENT_SHOW_ACTIVITYMAPWINDOW);
        break;
    case SCENE_BIGMAP:
        PushEvent(EVENT_SHOW_BIGMAPWINDOW);
        break;
    case SCENE_MISSION:
        PushEvent(EVENT_SHOW_MISSIONWINDOW);
        break;
    default:
        break;
    }
}

InformationProcedure::InformationProcedure()
    : ScreenProcedure(PROCEDURE_INFORMATION, "InformationProcedure"), m_bFlag(false)
{
}

void InformationProcedure::Enter()
{
#ifdef PROCEDURE_HAS_PLAYER
    // the player is now in the information activity
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        player->m_ActivityStateType = ACTIVITY_INFORMATION;
    }
#endif
    // The flag starts cleared on each entry.
    m_bFlag = false;
    ShowBottomBar(1);
    PushEvent(EVENT_SHOW_NOTICEWINDOW);
}

EmailProcedure::EmailProcedure() : ScreenProcedure(PROCEDURE_EMAIL, "EmailProcedure") {}

void EmailProcedure::Enter()
{
    ShowBottomBar(1);
    // The event id is looked up from the scripts by name. Without scripts it is 0, and event 0 is
    // pushed.
    PushEvent(ScriptEventId("_TYPED_EVENT_SHOW_EMAILWINDOW_"));
}

// ---- adventure and exercise --------------------------------------------------------

AdventureProcedure::AdventureProcedure()
    : ScreenProcedure(PROCEDURE_ADVENTURE, "AdventureProcedure"), m_iDefaultActive(-1), m_iUncheckNum(-1)
{
}

void AdventureProcedure::Enter()
{
    ShowBottomBar(6);
    PushEvent(EVENT_SHOW_ADVENTUREBACKWINDOW);
    // -1 opens the adventure window with no argument. Any other value is sent once as text and
    // then cleared: 2 opens with "2", and the next entry is plain.
    if (m_iDefaultActive == -1) {
        PushEvent(EVENT_SHOW_ADVENTUREWINDOW);
    } else {
        PushEvent(EVENT_SHOW_ADVENTUREWINDOW, std::to_string(m_iDefaultActive));
        m_iDefaultActive = -1;
    }
}

int AdventureProcedure::GetUncheckNum()
{
    // The script is run for its effect on m_iUncheckNum, and the field is returned either way.
    // Without scripts this is the last stored value, -1 at first.
    RunScriptFunction("Lua_AdventureProcedure_GetUncheckNum");
    return m_iUncheckNum;
}

void AdventureProcedure::ChangeToVanishProcedure()
{
    if (TarnhollowApp* app = App()) {
        app->SetActiveProcedure(app->m_pVanishProcedure);
    }
}

ExerciseProcedure::ExerciseProcedure()
    : ScreenProcedure(PROCEDURE_EXERCISE, "ExerciseProcedure"),
      m_CurTargetId(-1),
      m_CurTypeId(-1),
      m_CurFightPower(-1),
      m_isGetPiece(false),
      m_RankType(1),
      m_ExperienceType(0),
      m_iUncheckNum(0),
      m_ShowEvent(0),
      m_CurrentFloor(-1),
      m_MergeTreasureType(4),
      m_MergeTreasureTargetId(0)
{
}

void ExerciseProcedure::Enter()
{
    // These four fields reset on every entry. Target, floor and the other fields keep their values
    // across visits.
    m_RankType = 1;
    m_ExperienceType = 0;
    m_MergeTreasureType = 4;
    m_MergeTreasureTargetId = 0;
    ShowBottomBar(5);
    // A pending event is used once in place of the main exercise window, and it is cleared before
    // it is pushed.
    if (m_ShowEvent != 0) {
        const int event = m_ShowEvent;
        m_ShowEvent = 0;
        PushEvent(event);
    } else {
        PushEvent(EVENT_SHOW_EXERCISEWINDOW);
    }
}

int ExerciseProcedure::GetUncheckNum()
{
    RunScriptFunction("Lua_ExerciseProcedure_GetUncheckNum");
    return m_iUncheckNum;
}

void ExerciseProcedure::ReloadProcedure()
{
    // Runs the full exit and entry, window unloading and memory release included, without changing
    // which state is active.
    Destroy();
    Init();
}

// ---- equipment, bag and the rest ---------------------------------------------------

EquipProcedure::EquipProcedure() : ScreenProcedure(PROCEDURE_EQUIP, "EquipProcedure"), m_equipType(1) {}

void EquipProcedure::Enter()
{
    PushEvent(EVENT_SHOW_AVATARWINDOW);
    PushEvent(EVENT_SHOW_EQUIPLISTWINDOW);
    ShowBottomBar(1);
}

void EquipProcedure::Leave()
{
    // The equipment type goes back to 1 on exit, so the next visit starts from it.
    m_equipType = 1;
    UnloadAllWindows();
    ForceFreeMemory();
}

ShoulderBagProcedure::ShoulderBagProcedure()
    : ScreenProcedure(PROCEDURE_SHOULDERBAG, "ShoulderBagProcedure"), m_itemType(1)
{
}

void ShoulderBagProcedure::Enter()
{
    PushEvent(EVENT_SHOW_AVATARWINDOW);
    PushEvent(EVENT_SHOW_ITEMLISTWINDOW);
    ShowBottomBar(8);
}

void ShoulderBagProcedure::Leave()
{
    // The item type goes back to 1 on exit, so the next visit starts from it.
    m_itemType = 1;
    UnloadAllWindows();
    ForceFreeMemory();
}

VanishProcedure::VanishProcedure() : ScreenProcedure(PROCEDURE_VANISH, "VanishProcedure") {}

void VanishProcedure::Enter()
{
    // The event id is looked up by name from the scripts, and is 0 without them.
    PushEvent(ScriptEventId("_TYPED_EVENT_SHOW_VANISHWINDOW_"));
    ShowBottomBar(1);
}

HeroBookProcedure::HeroBookProcedure() : ScreenProcedure(PROCEDURE_HEROBOOK, "HeroBookProcedure") {}

void HeroBookProcedure::Enter()
{
    ShowBottomBar(1);
    PushEvent(ScriptEventId("_TYPED_EVENT_SHOW_PRESENTGIFTWINDOW_"));
}

DestinyProcedure::DestinyProcedure() : ScreenProcedure(PROCEDURE_DESTINY, "DestinyProcedure") {}

void DestinyProcedure::Enter()
{
    PushEvent(EVENT_SHOW_DESTINYWINDOW);
    // The destiny window opens with the avatar window hidden.
    PushEvent(EVENT_HIDE_AVATARWINDOW);
    ShowBottomBar(1);
}
