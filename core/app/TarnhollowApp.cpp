/*
 * Runs the application's life cycle: it creates the game systems in a fixed order, builds the
 * procedures through the registry, ticks the active procedure and the existing systems each frame,
 * and tears everything down in a separate order. Systems are described by table slots whose
 * function pointers come from templates; a system whose header is not found keeps only its name
 * and is logged and skipped. Init proceeds step by step, and a failing step records its name,
 * which applicationDidFinishLaunching logs before calling the exit hook. A procedure set through
 * SetActiveProcedure takes over at the start of the next Update, where the old one is destroyed
 * before the new one is initialised.
 */
#include "TarnhollowApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "BehaviorSystem.h"
#include "CCPlatformDelegate.h"
#include "DebugerSystem.h"
#include "EventSystem.h"
#include "IProcedure.h"
#include "InputSystem.h"
#include "LoggerSystem.h"
#include "NotifySystem.h"
#include "LocalNotificationDataManager.h"
#include "ObjectManager.h"
#include "ProcedureRegistry.h"
#include "ProfSystem.h"
#include "TimeSystem.h"
#include "VariableSystem.h"

// Systems of other libraries join once their library is built; until then
// the application logs that the system is absent and goes on without it.
#if __has_include("ScriptSystem.h")
#include "CCLuaEngine.h"
#include "ScriptSystem.h"
#define APP_HAS_SCRIPT 1
#endif
#if __has_include("NetSystem.h")
#include "AppNetHost.h"
#include "NetSystem.h"
#define APP_HAS_NET 1
#endif
#if __has_include("DBSystem.h")
#include "DBSystem.h"
#define APP_HAS_DB 1
#endif
#if __has_include("LocalPlayerDataManager.h") && __has_include("PlayerBridges.h")
#include "LocalPlayerDataManager.h"
#include "PlayerBridges.h"
#define APP_HAS_PLAYER 1
#endif
#if __has_include("SNSSystem.h")
#include "SNSSystem.h"
#define APP_HAS_SNS 1
#endif
#if __has_include("EngineSystem.h")
#include "EngineSystem.h"
#define APP_HAS_ENGINE 1
#endif
#if __has_include("SoundSystem.h")
#include "SoundSystem.h"
#define APP_HAS_SOUND 1
#endif
#if __has_include("UISystem.h")
#include "UISystem.h"
#define APP_HAS_UI 1
#endif
#if __has_include("GuideSystem.h")
#include "GuideSystem.h"
#define APP_HAS_GUIDE 1
#endif
#if __has_include("ActivityManager.h")
#include "ActivityManager.h"
#define APP_HAS_ACTIVITY 1
#endif

USING_NS_CC;

namespace {

// Event ids pushed by the application.
enum
{
    EVENT_UPDATE_FINISHED = 8,
    EVENT_SHOW_TOPWINDOW = 12,
    EVENT_SHOW_ALERTWINDOW = 17,
    EVENT_SHOW_CHARACTERWINDOW = 190,
    EVENT_ANDROID_SURFACE_CREATED = 332,
};

void DefaultExit(int status)
{
    // fflush(nullptr) flushes every open output stream, so buffered log text is written before the
    // process ends.
    std::fflush(nullptr);
    std::exit(status);
}

// Both a failed launch and Destroy end through this hook; SetExitHook replaces it, and passing
// null restores DefaultExit.
TarnhollowApp::ExitHook s_ExitHook = &DefaultExit;
// Stays empty until SetTraceHook installs one, and while it is empty Trace and TraceStep do
// nothing.
TarnhollowApp::TraceHook s_TraceHook;

// One game system: how it is created and initialised, ticked and shut down.
// A system whose library is not built has only its name.
struct SystemSlot
{
    // The key that FindSlot and SlotByName match, so kTickOrder and kDestroyOrder must spell each
    // system exactly as here.
    const char* name;
    const char* chunk;              // the profiling chunk of its start
    // Returns Init's result; the created object is not stored in the slot, and later steps reach
    // it only through the class's GetSingletonPtr.
    bool (*create)();               // creates it and runs Init
    void (*tick)(float dt);
    void (*destroy)();
    // Checked before every tick and destroy, so a system that was never created or is already gone
    // is skipped.
    bool (*exists)();
};

template <class T>
bool SystemExists()
{
    return T::GetSingletonPtr() != nullptr;
}

template <class T>
bool CreateSystem()
{
    // The pointer is dropped here; ticking and destruction later find the object through its
    // singleton.
    T* system = new T;
    return system->Init();
}

// A system's tick takes the frame delta or nothing; systems built later are
// called the way their class declares it.
template <class T>
auto TickWith(T* system, float dt, int) -> decltype(system->Tick(dt), void())
{
    // Overload selection: the literal 0 matches int exactly, so this version wins whenever T has
    // Tick(float); when that expression is ill-formed it drops out and the long version calls
    // Tick() instead.
    system->Tick(dt);
}

template <class T>
void TickWith(T* system, float, long)
{
    system->Tick();
}

template <class T>
void TickSystem(float dt)
{
    if (T* system = T::GetSingletonPtr()) {
        // Does nothing while the singleton is absent, so a failed or deleted system is never
        // ticked.
        TickWith(system, dt, 0);
    }
}

template <class T>
void DestroySystem()
{
    if (T* system = T::GetSingletonPtr()) {
        // Destroy runs first, then the object is deleted; the system's own singleton pointer is
        // left for the class to clear.
        system->Destroy();
        delete system;
    }
}

// APP_SYSTEM turns a type into a full slot: its name, the chunk text "T::Init()" and the four
// template instantiations. APP_ABSENT leaves every function pointer null, which InitSystems,
// Update and DestroySystems each test before calling.
#define APP_SYSTEM(T) {#T, #T "::Init()", &CreateSystem<T>, &TickSystem<T>, &DestroySystem<T>, &SystemExists<T>}
#define APP_ABSENT(name) {name, nullptr, nullptr, nullptr, nullptr, nullptr}

#ifdef APP_HAS_ENGINE
// The engine system's search paths and memory release, when its class has them.
template <class T>
auto SetSearchPaths(int) -> decltype(T::SetSearchPaths(), void())
{
    // Chosen only when EngineSystem declares a static SetSearchPaths(); otherwise the empty long
    // overload is taken and start-up goes on unchanged.
    T::SetSearchPaths();
}

template <class T>
void SetSearchPaths(long)
{
}

template <class T>
auto FreeEngineMemory(T* engine, int) -> decltype(engine->ForceFreeMemory(), void())
{
    // Same int/long selection: engine memory is freed only when the class declares
    // ForceFreeMemory(); otherwise the call is empty.
    engine->ForceFreeMemory();
}

template <class T>
void FreeEngineMemory(T*, long)
{
}
#endif

#ifdef APP_HAS_SCRIPT
// The script system is never destroyed: scripts may still be called while
// the other systems go down.
void KeepScriptSystem() {}
#endif

#ifdef APP_HAS_NET
// The network layer reaches the procedures and the scripts through the
// application's host.
bool CreateNetSystem()
{
    // Gives the network layer the process-wide AppNetHost before NetSystem's Init runs.
    NetSystem* net = new NetSystem;
    net->SetHost(&AppNetHost::Instance());
    return net->Init();
}
#endif

// The systems after ProfSystem, in start-up order.
const SystemSlot kInitOrder[] = {
    APP_SYSTEM(TimeSystem),
    APP_SYSTEM(EventSystem),
#ifdef APP_HAS_SCRIPT
    {"ScriptSystem", "ScriptSystem::Init()", &CreateSystem<ScriptSystem>, &TickSystem<ScriptSystem>,
     &KeepScriptSystem, &SystemExists<ScriptSystem>},
#else
    APP_ABSENT("ScriptSystem"),
#endif
#ifdef APP_HAS_NET
    {"NetSystem", "NetSystem::Init()", &CreateNetSystem, &TickSystem<NetSystem>, &DestroySystem<NetSystem>,
     &SystemExists<NetSystem>},
#else
    APP_ABSENT("NetSystem"),
#endif
    APP_SYSTEM(InputSystem),
    APP_SYSTEM(BehaviorSystem),
#ifdef APP_HAS_DB
    APP_SYSTEM(DBSystem),
#else
    APP_ABSENT("DBSystem"),
#endif
#ifdef APP_HAS_SNS
    APP_SYSTEM(SNSSystem),
#else
    APP_ABSENT("SNSSystem"),
#endif
#ifdef APP_HAS_ENGINE
    APP_SYSTEM(EngineSystem),
#else
    APP_ABSENT("EngineSystem"),
#endif
#ifdef APP_HAS_SOUND
    APP_SYSTEM(SoundSystem),
#else
    APP_ABSENT("SoundSystem"),
#endif
#ifdef APP_HAS_UI
    APP_SYSTEM(UISystem),
#else
    APP_ABSENT("UISystem"),
#endif
#ifdef APP_HAS_GUIDE
    APP_SYSTEM(GuideSystem),
#else
    APP_ABSENT("GuideSystem"),
#endif
    APP_SYSTEM(NotifySystem),
    APP_SYSTEM(DebugerSystem),
    APP_SYSTEM(ObjectManager),
#ifdef APP_HAS_ACTIVITY
    APP_SYSTEM(ActivityManager),
#else
    APP_ABSENT("ActivityManager"),
#endif
};

const SystemSlot* FindSlot(const char* name)
{
    // A linear search by name over the start-up table; it returns null for a name that is not
    // there.
    for (const SystemSlot& slot : kInitOrder) {
        if (std::strcmp(slot.name, name) == 0) {
            return &slot;
        }
    }
    return nullptr;
}

// These three are created by Init itself ahead of the table, so SlotByName resolves them
// separately.
const SystemSlot kVariableSlot = APP_SYSTEM(VariableSystem);
const SystemSlot kLoggerSlot = APP_SYSTEM(LoggerSystem);
const SystemSlot kProfSlot = APP_SYSTEM(ProfSystem);

const SystemSlot* SlotByName(const char* name)
{
    // Looks up the three early systems first, then the table; null results only for a name in
    // neither.
    if (std::strcmp(name, "VariableSystem") == 0) {
        return &kVariableSlot;
    }
    if (std::strcmp(name, "LoggerSystem") == 0) {
        return &kLoggerSlot;
    }
    if (std::strcmp(name, "ProfSystem") == 0) {
        return &kProfSlot;
    }
    return FindSlot(name);
}

// The systems ticked each frame, in this order.
const char* const kTickOrder[] = {
    "TimeSystem",   "VariableSystem", "LoggerSystem", "ProfSystem",   "NetSystem",     "InputSystem",
    "EventSystem",  "BehaviorSystem", "DBSystem",     "SNSSystem",    "EngineSystem",  "SoundSystem",
    "ScriptSystem", "UISystem",       "GuideSystem",  "NotifySystem", "DebugerSystem", "ObjectManager",
    "ActivityManager",
};

std::vector<const SystemSlot*> TickSlots()
{
    // Names that resolve to nothing are dropped, while absent systems keep their slot, whose null
    // tick Update skips.
    std::vector<const SystemSlot*> slots;
    for (const char* name : kTickOrder) {
        if (const SystemSlot* slot = SlotByName(name)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// The shut-down order: the scene objects first, the activity manager last.
const char* const kDestroyOrder[] = {
    "ObjectManager", "DebugerSystem",  "InputSystem", "NotifySystem", "GuideSystem",    "UISystem",
    "SoundSystem",   "SNSSystem",      "EngineSystem", "DBSystem",    "BehaviorSystem", "NetSystem",
    "EventSystem",   "TimeSystem",     "VariableSystem", "ProfSystem", "LoggerSystem",  "ActivityManager",
};

// The procedures in construction order, with the member each one goes to.
struct ProcedureSlot
{
    // A pointer to member, so a single loop can store each created procedure in its own field.
    IProcedure* TarnhollowApp::*member;
    int type;
};

const ProcedureSlot kProcedureOrder[] = {
    {&TarnhollowApp::m_pLogoProcedure, IProcedure::PROCEDURE_LOGO},
    {&TarnhollowApp::m_pUpdateProcedure, IProcedure::PROCEDURE_UPDATE},
    {&TarnhollowApp::m_pSelServerProcedure, IProcedure::PROCEDURE_SELECTSERVER},
    {&TarnhollowApp::m_pLoadingProcedure, IProcedure::PROCEDURE_LOADING},
    {&TarnhollowApp::m_pLoginProcedure, IProcedure::PROCEDURE_LOGIN},
    {&TarnhollowApp::m_pLobbyProcedure, IProcedure::PROCEDURE_LOBBY},
    {&TarnhollowApp::m_pArenaProcedure, IProcedure::PROCEDURE_ARENA},
    {&TarnhollowApp::m_pWorldProcedure, IProcedure::PROCEDURE_WORLD},
    {&TarnhollowApp::m_pStoreProcedure, IProcedure::PROCEDURE_STORE},
    {&TarnhollowApp::m_pCultivateProcedure, IProcedure::PROCEDURE_CULTIVATE},
    {&TarnhollowApp::m_pSelectProcedure, IProcedure::PROCEDURE_SELECT},
    {&TarnhollowApp::m_pExchangeProcedure, IProcedure::PROCEDURE_EXCHANGE},
    {&TarnhollowApp::m_pInformationProcedure, IProcedure::PROCEDURE_INFORMATION},
    {&TarnhollowApp::m_pRewardProcedure, IProcedure::PROCEDURE_REWARD},
    {&TarnhollowApp::m_pPVPProcedure, IProcedure::PROCEDURE_PVP},
    {&TarnhollowApp::m_pMarketProcedure, IProcedure::PROCEDURE_MARKET},
    {&TarnhollowApp::m_pHeroProcedure, IProcedure::PROCEDURE_HERO},
    {&TarnhollowApp::m_pShopProcedure, IProcedure::PROCEDURE_SHOP},
    {&TarnhollowApp::m_pFriendProcedure, IProcedure::PROCEDURE_FRIEND},
    {&TarnhollowApp::m_pEmailProcedure, IProcedure::PROCEDURE_EMAIL},
    {&TarnhollowApp::m_pAdventureProcedure, IProcedure::PROCEDURE_ADVENTURE},
    {&TarnhollowApp::m_pExerciseProcedure, IProcedure::PROCEDURE_EXERCISE},
    {&TarnhollowApp::m_pDestinyProcedure, IProcedure::PROCEDURE_DESTINY},
    {&TarnhollowApp::m_pEquipProcedure, IProcedure::PROCEDURE_EQUIP},
    {&TarnhollowApp::m_pShoulderBagProcedure, IProcedure::PROCEDURE_SHOULDERBAG},
    {&TarnhollowApp::m_pVanishProcedure, IProcedure::PROCEDURE_VANISH},
    {&TarnhollowApp::m_pStoryBattleProcedure, IProcedure::PROCEDURE_STORYBATTLE},
    {&TarnhollowApp::m_pHeroBookProcedure, IProcedure::PROCEDURE_HEROBOOK},
};

// Deletion differs from construction only in that loading goes before
// server selection.
IProcedure* TarnhollowApp::* const kProcedureDeleteOrder[] = {
    &TarnhollowApp::m_pLogoProcedure,        &TarnhollowApp::m_pUpdateProcedure,
    &TarnhollowApp::m_pLoadingProcedure,     &TarnhollowApp::m_pSelServerProcedure,
    &TarnhollowApp::m_pLoginProcedure,       &TarnhollowApp::m_pLobbyProcedure,
    &TarnhollowApp::m_pArenaProcedure,       &TarnhollowApp::m_pWorldProcedure,
    &TarnhollowApp::m_pStoreProcedure,       &TarnhollowApp::m_pCultivateProcedure,
    &TarnhollowApp::m_pSelectProcedure,      &TarnhollowApp::m_pExchangeProcedure,
    &TarnhollowApp::m_pInformationProcedure, &TarnhollowApp::m_pRewardProcedure,
    &TarnhollowApp::m_pPVPProcedure,         &TarnhollowApp::m_pMarketProcedure,
    &TarnhollowApp::m_pHeroProcedure,        &TarnhollowApp::m_pShopProcedure,
    &TarnhollowApp::m_pFriendProcedure,      &TarnhollowApp::m_pEmailProcedure,
    &TarnhollowApp::m_pAdventureProcedure,   &TarnhollowApp::m_pExerciseProcedure,
    &TarnhollowApp::m_pDestinyProcedure,     &TarnhollowApp::m_pEquipProcedure,
    &TarnhollowApp::m_pShoulderBagProcedure, &TarnhollowApp::m_pVanishProcedure,
    &TarnhollowApp::m_pStoryBattleProcedure, &TarnhollowApp::m_pHeroBookProcedure,
};

void BeginChunk(const char* name)
{
    // Does nothing until ProfSystem exists, so it is safe to call before kProfSlot has been
    // created.
    if (ProfSystem* prof = ProfSystem::GetSingletonPtr()) {
        prof->BeginChunk(name);
    }
}

void EndChunk()
{
    if (ProfSystem* prof = ProfSystem::GetSingletonPtr()) {
        prof->EndChunk();
    }
}

// The passed value is the default: it comes back unchanged when VariableSystem does not exist;
// otherwise GetVariable receives its address to write the setting into.
bool ReadBool(int source, const char* section, const char* key, bool value)
{
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(source, section, key, &value);
    }
    return value;
}

int ReadInt(int source, const char* section, const char* key, int value)
{
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(source, section, key, &value);
    }
    return value;
}

std::string ReadText(int source, const char* section, const char* key, size_t size)
{
    // Zero-filled, so an absent VariableSystem yields an empty string.
    std::vector<char> buffer(size, '\0');
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(source, section, key, buffer.data(), static_cast<int>(size));
    }
    // Forces termination even if GetVariable filled all size bytes, which means size must be at
    // least 1.
    buffer[size - 1] = '\0';
    return std::string(buffer.data());
}

void PushEventNow(int id)
{
    if (EventSystem* events = EventSystem::GetSingletonPtr()) {
        events->PushEvent(id);
    }
}

void PushEventNow(int id, const std::string& argument)
{
    if (EventSystem* events = EventSystem::GetSingletonPtr()) {
        events->PushEvent(id, argument);
    }
}

#ifdef APP_HAS_SCRIPT
// Script files and the scripts' fopen read through the engine's search paths.
bool ReadThroughFileUtils(const std::string& path, std::string* pOut)
{
    unsigned long size = 0;
    // getFileData returns a buffer allocated with new[] that the caller owns; it is copied into
    // the string and then freed with delete[].
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
    if (data == nullptr) {
        // False reports that the file could not be read through the search paths.
        return false;
    }
    pOut->assign(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return true;
}
#endif

#ifdef APP_HAS_PLAYER
// What the local player state asks of the application and the scripts.
class PlayerAppBridge : public IPlayerAppBridge
{
public:
    void ResetGuide() override
    {
#ifdef APP_HAS_GUIDE
        if (GuideSystem* guide = GuideSystem::GetSingletonPtr()) {
            // Only Destroy is called; the guide object is not deleted here.
            guide->Destroy();
        }
#endif
    }
    void SetTimeScale(float scale) override
    {
        if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
            app->SetTimeScale(scale);
        }
    }
    // Opening links and playing videos are accepted and ignored.
    void OpenUrl(const char*) override {}
    void PlayVideo(const char*) override {}
};

class PlayerScriptBridge : public IPlayerScriptBridge
{
public:
    void CallGlobalFunction(const char* pName) override
    {
#ifdef APP_HAS_SCRIPT
        if (ScriptSystem* scripts = ScriptSystem::GetSingletonPtr()) {
            scripts->ExecuteFunction(pName);
        }
#else
        (void)pName;
#endif
    }
    int GetGlobalInt(const char* pName) override
    {
#ifdef APP_HAS_SCRIPT
        if (ScriptSystem::GetSingletonPtr() != nullptr && pName != nullptr) {
            if (CCLuaEngine* engine = CCLuaEngine::defaultEngine()) {
                return engine->getLuaStack()->getGlobalInt(pName);
            }
        }
#else
        (void)pName;
#endif
        return 0;
    }
};

// The player state the table system is to build last; made here while the
// table system does not.
LocalPlayerDataManager* s_pOwnPlayer = nullptr;

void EnsurePlayerState()
{
    // Returns at once when DBSystem already made the player state; s_pOwnPlayer then stays null
    // and DestroyOwnPlayerState has nothing to delete.
    if (LocalPlayerDataManager::GetSingletonPtr() != nullptr) {
        return;
    }
    LoggerSystem::LogWaring("DBSystem made no LocalPlayerDataManager: the application makes it\n");
    s_pOwnPlayer = new LocalPlayerDataManager(false, false);
    // A failed Init is only logged; the object is kept and start-up goes on without saved data.
    if (!s_pOwnPlayer->Init()) {
        LoggerSystem::LogWaring("LocalPlayerDataManager: no saved player data\n");
    }
}

void DestroyOwnPlayerState()
{
    if (s_pOwnPlayer != nullptr) {
        // Only the instance made here is destroyed; one made by DBSystem is left to that system.
        s_pOwnPlayer->Destroy();
        delete s_pOwnPlayer;
        s_pOwnPlayer = nullptr;
    }
}

void InstallPlayerBridges()
{
    // Function-local statics, so the pointers handed to the player state stay valid until the
    // program ends.
    static PlayerAppBridge s_AppBridge;
    static PlayerScriptBridge s_ScriptBridge;
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        player->SetAppBridge(&s_AppBridge);
        player->SetScriptBridge(&s_ScriptBridge);
    } else {
        LoggerSystem::LogWaring("LocalPlayerDataManager is absent: the player's session is not kept\n");
    }
}
#endif

} // namespace

// Every procedure starts null until CreateProcedures fills it; m_bRun starts true, so Update keeps
// ticking until it is cleared, and the time scale starts at 1.
TarnhollowApp::TarnhollowApp()
    : m_pLogoProcedure(nullptr),
      m_pUpdateProcedure(nullptr),
      m_pSelServerProcedure(nullptr),
      m_pLoadingProcedure(nullptr),
      m_pLoginProcedure(nullptr),
      m_pLobbyProcedure(nullptr),
      m_pArenaProcedure(nullptr),
      m_pWorldProcedure(nullptr),
      m_pStoreProcedure(nullptr),
      m_pCultivateProcedure(nullptr),
      m_pSelectProcedure(nullptr),
      m_pExchangeProcedure(nullptr),
      m_pInformationProcedure(nullptr),
      m_pRewardProcedure(nullptr),
      m_pPVPProcedure(nullptr),
      m_pMarketProcedure(nullptr),
      m_pHeroProcedure(nullptr),
      m_pShopProcedure(nullptr),
      m_pFriendProcedure(nullptr),
      m_pEmailProcedure(nullptr),
      m_pAdventureProcedure(nullptr),
      m_pExerciseProcedure(nullptr),
      m_pDestinyProcedure(nullptr),
      m_pEquipProcedure(nullptr),
      m_pShoulderBagProcedure(nullptr),
      m_pVanishProcedure(nullptr),
      m_pStoryBattleProcedure(nullptr),
      m_pHeroBookProcedure(nullptr),
      m_pLastProcedure(nullptr),
      m_pActiveProcedure(nullptr),
      m_bRun(true),
      m_fTimeScale(1.0f),
      m_bDestroyed(false)
{
}

TarnhollowApp::~TarnhollowApp() {}

void TarnhollowApp::SetExitHook(ExitHook hook)
{
    s_ExitHook = hook != nullptr ? hook : &DefaultExit;
}

void TarnhollowApp::SetTraceHook(const TraceHook& hook)
{
    s_TraceHook = hook;
}

void TarnhollowApp::Trace(const std::string& what)
{
    if (s_TraceHook) {
        s_TraceHook(what);
    }
}

// Builds the text only while a trace hook is installed: the frame itself
// allocates nothing.
static void TraceStep(const char* prefix, const char* name)
{
    if (s_TraceHook) {
        s_TraceHook(std::string(prefix) + name);
    }
}

// Stores the step for applicationDidFinishLaunching and always returns false, so callers can write
// return Fail(...).
bool TarnhollowApp::Fail(const char* step)
{
    m_FailedStep = step;
    return false;
}

bool TarnhollowApp::Init()
{
    // Cleared so that a step recorded by an earlier failed attempt is not reported again.
    m_FailedStep.clear();

    PlatformAccountBridge::RecordClientEvent(1);
    // the node never joins a scene: entering it lets its timers run
    onEnter();
    // Seeds rand from the current time, so each run draws a different sequence.
    std::srand(static_cast<unsigned int>(std::time(nullptr)));

    // Variables come first because ReadBool and ReadText depend on them; the logger and profiler
    // follow, so InitSystems can log skipped slots and profile each start.
    if (!kVariableSlot.create()) {
        return Fail("VariableSystem");
    }
    Trace("Init VariableSystem");
#ifdef APP_HAS_ENGINE
    // Sets the engine's search paths once variables exist but before the logger is created.
    SetSearchPaths<EngineSystem>(0);
#endif
    if (!kLoggerSlot.create()) {
        return Fail("LoggerSystem");
    }
    Trace("Init LoggerSystem");
#ifndef APP_HAS_ENGINE
    LoggerSystem::LogWaring("EngineSystem is absent: resource search paths left as they are\n");
#endif
    if (!kProfSlot.create()) {
        return Fail("ProfSystem");
    }
    Trace("Init ProfSystem");

#ifdef APP_HAS_SCRIPT
    // Installed before InitSystems, so the script system created there already reads its files
    // through the engine's search paths.
    cocos2d::CCLuaEngine::setFileReader(&ReadThroughFileUtils);
#endif

    // InitSystems has already recorded the name of the failing slot.
    if (!InitSystems()) {
        return false;
    }
    // the local notifications are made from the notification table
    static LocalNotificationTableOf<LocalNotificationDataManager> s_NotificationTable;
    if (NotifySystem* notify = NotifySystem::GetSingletonPtr()) {
        notify->SetNotificationTable(&s_NotificationTable);
    }
#ifdef APP_HAS_PLAYER
    // Runs after InitSystems, so DBSystem has had its chance to create the player state before the
    // application makes one.
    EnsurePlayerState();
    InstallPlayerBridges();
#endif

    BeginChunk("Show Top Window");
    // Example: DebugerEnabled true sends the top window the argument "1"; false, or no
    // VariableSystem, sends "0".
    const bool debuger = ReadBool(VariableSystem::SOURCE_SYSTEM, "SYS", "DebugerEnabled", false);
    PushEventNow(EVENT_SHOW_TOPWINDOW, debuger ? "1" : "0");
    EndChunk();

#ifdef APP_HAS_SCRIPT
    // When scripts are built, InitSystems has either created ScriptSystem or already returned, so
    // the singleton exists here.
    if (!ScriptSystem::GetSingletonPtr()->RunStartScript()) {
        return Fail("ScriptSystem::RunStartScript (resource/script/start.lua)");
    }
    Trace("RunStartScript");
#endif

    // Cannot fail: missing procedures are left null and logged, and the check below catches a
    // missing first procedure.
    CreateProcedures();

    IProcedure* first = nullptr;
    // With ForceUpdate the update procedure runs first; otherwise the update is reported finished
    // with "0" and login starts directly.
    if (ReadBool(VariableSystem::SOURCE_SYSTEM, "SYS", "ForceUpdate", false)) {
        first = m_pUpdateProcedure;
    } else {
        PushEventNow(EVENT_UPDATE_FINISHED, "0");
        first = m_pLoginProcedure;
    }
    if (first == nullptr) {
        // For example, with no login procedure registered and ForceUpdate off, start-up stops
        // here.
        return Fail("first procedure (not built)");
    }
    // Setting last and active to the same procedure keeps the first Update from running the switch
    // branch, so Init is not called twice.
    m_pLastProcedure = first;
    m_pActiveProcedure = first;
    Trace("Init first procedure");
    first->Init();

    // An interval of 0 runs Update every frame; the countdown timer fires every second.
    schedule(schedule_selector(TarnhollowApp::Update), 0.0f);
    schedule(schedule_selector(TarnhollowApp::OnCountdownTimer), 1.0f);

    if (BehaviorSystem* behavior = BehaviorSystem::GetSingletonPtr()) {
        behavior->Start();
    }
    LoggerSystem::LogInfo("Init TarnhollowApp Success\n");
    // Besides resetting the scale, this schedules OnLocalPlayerTimer, which nothing else
    // schedules, and reschedules the countdown timer.
    SetTimeScale(1.0f);
    return true;
}

bool TarnhollowApp::InitSystems()
{
    for (const SystemSlot& slot : kInitOrder) {
        // Absent systems are only logged, so start-up continues without them.
        if (slot.create == nullptr) {
            LoggerSystem::LogWaring("%s is absent, skipped\n", slot.name);
            continue;
        }
        BeginChunk(slot.chunk);
        if (!slot.create()) {
            // Fail records the slot's name; the slots after it are not created.
            return Fail(slot.name);
        }
        EndChunk();
        TraceStep("Init ", slot.name);
    }
    return true;
}

// Each part of the game that provides procedures registers them here.
static void (*const kProcedureRegistrations[])() = {
    &RegisterCoreProcedures,
};

void TarnhollowApp::CreateProcedures()
{
    // Every registration runs first, so the registry knows each type before any procedure is
    // created.
    for (void (*registerProcedures)() : kProcedureRegistrations) {
        registerProcedures();
    }
    for (const ProcedureSlot& slot : kProcedureOrder) {
        // The registry's null for an unregistered type is stored as is, leaving that field null.
        IProcedure* procedure = ProcedureRegistry::Create(slot.type);
        this->*slot.member = procedure;
        if (procedure == nullptr) {
            LoggerSystem::LogWaring("Procedure %s (type %d) is absent\n", ProcedureRegistry::GetClassName(slot.type),
                                    slot.type);
        }
    }
}

bool TarnhollowApp::applicationDidFinishLaunching()
{
    if (Init()) {
        return true;
    }
    // Falls back to "unknown step" when Init returned false without recording a step.
    const std::string step = m_FailedStep.empty() ? std::string("unknown step") : m_FailedStep;
    if (LoggerSystem::GetSingletonPtr() != nullptr) {
        // Logs only when LoggerSystem exists; the stderr line below is written either way.
        LoggerSystem::LogFatal("Init TarnhollowApp Failed, Step=%s\n", step.c_str());
    }
    std::fprintf(stderr, "[FATAL] Init TarnhollowApp Failed, Step=%s\n", step.c_str());
    // The default hook exits with status 1; a replacement hook may return, and false then reaches
    // the caller.
    s_ExitHook(1);
    return false;
}

void TarnhollowApp::Update(float dt)
{
    // Once Destroy has run, later calls return at once.
    if (m_bDestroyed) {
        return;
    }
    // The switch is applied here. Example: SetActiveProcedure(lobby) called during login's Tick
    // leads, on the next Update, to login's Destroy, lobby's Init, and lobby being recorded as
    // last.
    if (m_pLastProcedure != m_pActiveProcedure) {
        IProcedure* leaving = m_pLastProcedure;
        IProcedure* entering = m_pActiveProcedure;
        TraceStep("switch", "");
        if (leaving != nullptr) {
            leaving->Destroy();
        }
        if (entering != nullptr) {
            entering->Init();
        }
        m_pLastProcedure = entering;
    }

    if (m_pActiveProcedure != nullptr) {
        TraceStep("Tick procedure", "");
        m_pActiveProcedure->Tick();
    }

    // Built on the first Update and reused on every later frame.
    static const std::vector<const SystemSlot*> tickSlots = TickSlots();
    for (const SystemSlot* slot : tickSlots) {
        // exists() is checked each frame, so a system destroyed or never created is skipped.
        if (slot->tick != nullptr && slot->exists()) {
            TraceStep("Tick ", slot->name);
            slot->tick(dt);
        }
    }

    // Teardown waits until the procedure and every system have finished ticking this frame.
    if (!m_bRun) {
        Destroy();
    }
}

void TarnhollowApp::Destroy()
{
    // The flag makes teardown run once, even when both OnQuit and Update reach it.
    if (m_bDestroyed) {
        return;
    }
    m_bDestroyed = true;
    Trace("Destroy");
    if (BehaviorSystem* behavior = BehaviorSystem::GetSingletonPtr()) {
        behavior->Stop();
    }

    // the procedure that was entered leaves; one merely requested this frame
    // never ran its Init and is not destroyed
    if (m_pLastProcedure != nullptr) {
        m_pLastProcedure->Destroy();
    }
    m_pLastProcedure = nullptr;
    m_pActiveProcedure = nullptr;
    // Procedures are released before any system is destroyed.
    DestroyProcedures();
    DestroySystems();

    unscheduleAllSelectors();
    if (CCDirector::hasSharedDirector()) {
        CCDirector::sharedDirector()->end();
    }
    // With the default hook the process ends here with status 0.
    s_ExitHook(0);
}

void TarnhollowApp::DestroyProcedures()
{
    for (IProcedure* TarnhollowApp::*member : kProcedureDeleteOrder) {
        IProcedure* procedure = this->*member;
        if (procedure != nullptr) {
            // The field is nulled before release, so nothing reads it after the procedure may be
            // gone.
            this->*member = nullptr;
            // Procedures are reference counted and are released here rather than deleted.
            procedure->release();
        }
    }
}

void TarnhollowApp::DestroySystems()
{
    for (const char* name : kDestroyOrder) {
        const SystemSlot* slot = SlotByName(name);
        // Absent slots have a null destroy and are skipped; the script slot's destroy is
        // KeepScriptSystem, so the script system is never torn down.
        if (slot != nullptr && slot->destroy != nullptr && slot->exists()) {
            TraceStep("Destroy ", name);
            slot->destroy();
        }
#ifdef APP_HAS_PLAYER
        // The application's own player state goes at DBSystem's place in the order, whether or not
        // DBSystem existed.
        if (std::strcmp(name, "DBSystem") == 0) {
            DestroyOwnPlayerState();
        }
#endif
    }
}

void TarnhollowApp::SetActiveProcedure(IProcedure* pProcedure)
{
    if (pProcedure == nullptr) {
        // Refusing null keeps the previous request, so Update never switches to nothing.
        LoggerSystem::LogWaring("SetActiveProcedure: the procedure is absent, switch refused\n");
        return;
    }
    m_pActiveProcedure = pProcedure;
}

void TarnhollowApp::SetTimeScale(float fScale)
{
    // Written as !(x > 0) so NaN is refused along with 0 and negative values.
    if (!(fScale > 0.0f)) {
        LoggerSystem::LogWaring("SetTimeScale: %f refused\n", fScale);
        return;
    }
    m_fTimeScale = fScale;
    // Both once-a-second timers are scheduled in scaled time with the scale
    // as interval, so they keep firing once per real second.
    unschedule(schedule_selector(TarnhollowApp::OnLocalPlayerTimer));
    // Example: at scale 2, an interval of 2 scaled seconds lasts 1 real second.
    schedule(schedule_selector(TarnhollowApp::OnLocalPlayerTimer), fScale);
    unschedule(schedule_selector(TarnhollowApp::OnCountdownTimer));
    schedule(schedule_selector(TarnhollowApp::OnCountdownTimer), fScale);
    if (CCScheduler* scheduler = getScheduler()) {
        scheduler->setTimeScale(fScale);
    }
}

std::string TarnhollowApp::GetVersion()
{
    const std::string system = ReadText(VariableSystem::SOURCE_SYSTEM, "Version", "Version", 128);
    const std::string account = ReadText(VariableSystem::SOURCE_ACCOUNT, "Version", "Version", 128);
    // The account version wins when it is non-empty and at least the system version. Example:
    // system 1.2 with account 1.2.1 returns 1.2.1, while account 1.1.9 returns 1.2.
    if (!account.empty() && CompareVersion(account.c_str(), system.c_str()) >= 0) {
        return account;
    }
    return system;
}

static std::vector<int> SplitVersion(const char* text)
{
    std::vector<int> parts;
    if (text == nullptr) {
        return parts;
    }
    const char* p = text;
    // Splits at dots and skips empty pieces, and atoi reads non-digits as 0: "1..2" gives {1,2},
    // "1.a" gives {1,0}, and null gives an empty list.
    while (*p != '\0') {
        const char* dot = std::strchr(p, '.');
        const std::string piece = dot != nullptr ? std::string(p, dot) : std::string(p);
        if (!piece.empty()) {
            parts.push_back(std::atoi(piece.c_str()));
        }
        if (dot == nullptr) {
            break;
        }
        p = dot + 1;
    }
    return parts;
}

int TarnhollowApp::CompareVersion(const char* a, const char* b)
{
    const std::vector<int> left = SplitVersion(a);
    const std::vector<int> right = SplitVersion(b);
    // compared over the longer length: a missing field counts as 0, so
    // 1.2.5 is newer than 1.2
    const size_t length = left.size() > right.size() ? left.size() : right.size();
    // Example: "1.10" against "1.9" compares 10 with 9 and returns 1; a null or empty version
    // equals "0".
    for (size_t i = 0; i < length; ++i) {
        const int x = i < left.size() ? left[i] : 0;
        const int y = i < right.size() ? right[i] : 0;
        if (x > y) {
            return 1;
        }
        if (x < y) {
            return -1;
        }
    }
    return 0;
}

int TarnhollowApp::GetFPS()
{
    // Clamped to the range 20 to 60; without VariableSystem the default of 30 is used.
    const int fps = ReadInt(VariableSystem::SOURCE_SYSTEM, "SYS", "FPS", 30);
    if (fps < 20) {
        return 20;
    }
    if (fps > 60) {
        return 60;
    }
    return fps;
}

int TarnhollowApp::GetAppChannel()
{
    // An exact, case-sensitive match against the list below; any other text, including an empty
    // setting, yields APP_CHANNEL_UNKOWN.
    const std::string channel = ReadText(VariableSystem::SOURCE_SYSTEM, "SYS", "AppChannelType", 1024);
    static const struct
    {
        const char* name;
        int value;
    } kChannels[] = {
        {"ios", APP_CHANNEL_IOS},       {"win32", APP_CHANNEL_WIN32},   {"huawei", APP_CHANNEL_HUAWEI},
        {"gfan", APP_CHANNEL_GFAN},     {"91", APP_CHANNEL_91},         {"xiaomi", APP_CHANNEL_XIAOMI},
    };
    for (const auto& entry : kChannels) {
        if (channel == entry.name) {
            return entry.value;
        }
    }
    return APP_CHANNEL_UNKOWN;
}

int TarnhollowApp::GetAppWidth()
{
    // Reads the shared director's window size and truncates it to an int.
    return static_cast<int>(CCDirector::sharedDirector()->getWinSize().width);
}

int TarnhollowApp::GetAppHeight()
{
    return static_cast<int>(CCDirector::sharedDirector()->getWinSize().height);
}

void TarnhollowApp::ForceFreeMemory()
{
#ifdef APP_HAS_ENGINE
    if (EngineSystem* engine = EngineSystem::GetSingletonPtr()) {
        // Does nothing when EngineSystem does not exist or its class has no ForceFreeMemory.
        FreeEngineMemory(engine, 0);
    }
#endif
}

void TarnhollowApp::OnCountdownTimer(float)
{
    TraceStep("OnCountdownTimer", "");
#ifdef APP_HAS_PLAYER
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        // Runs once per real second through the timer scheduled in Init and SetTimeScale.
        player->StepSceretShopCountDown();
    }
#endif
}

void TarnhollowApp::OnLocalPlayerTimer(float)
{
    TraceStep("OnLocalPlayerTimer", "");
#ifdef APP_HAS_PLAYER
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        player->TickCountDown();
    }
#endif
}

void TarnhollowApp::OnQuit()
{
    Destroy();
}

void TarnhollowApp::onWebDialogClose(int)
{
    CCLog("TarnhollowApp::onWebDialogClose");
}

void TarnhollowApp::onNetworkAvailable()
{
    // m_pActiveProcedure is the requested procedure, which may not have run its Init yet; the
    // alert is shown in every procedure except login and update.
    if (m_pActiveProcedure != m_pLoginProcedure && m_pActiveProcedure != m_pUpdateProcedure) {
        PushEventNow(EVENT_SHOW_ALERTWINDOW);
    }
}

void TarnhollowApp::onNetworkUnavailable()
{
    // Losing the network takes the same path as regaining it.
    onNetworkAvailable();
}

void TarnhollowApp::onReserved() {}

void TarnhollowApp::onVideoPlayEnd()
{
    CCLog("TarnhollowApp::onVideoPlayEnd");
    PlatformAccountBridge::RecordClientEvent(19);
    PushEventNow(EVENT_SHOW_CHARACTERWINDOW);
}

void TarnhollowApp::onSurfaceCreated()
{
    PushEventNow(EVENT_ANDROID_SURFACE_CREATED);
}

void TarnhollowApp::applicationWillResignActive()
{
    if (m_pActiveProcedure != nullptr) {
        // The procedure is told first, and the director is paused afterwards.
        m_pActiveProcedure->OnPause();
    }
    CCDirector::sharedDirector()->pause();
}

void TarnhollowApp::applicationDidBecomeActive()
{
    if (m_pActiveProcedure != nullptr) {
        m_pActiveProcedure->OnResume();
    }
    CCDirector::sharedDirector()->resume();
}

void TarnhollowApp::applicationDidEnterBackground()
{
    // With no active procedure, for example after Destroy, neither NotifySystem nor the director's
    // animation is touched.
    if (m_pActiveProcedure == nullptr) {
        return;
    }
    m_pActiveProcedure->OnEnterBackground();
    if (NotifySystem* notify = NotifySystem::GetSingletonPtr()) {
        notify->OnEnterBackground();
    }
    CCDirector::sharedDirector()->stopAnimation();
}

void TarnhollowApp::applicationWillEnterForeground()
{
    if (m_pActiveProcedure == nullptr) {
        // Mirrors applicationDidEnterBackground: nothing resumes when there is no active
        // procedure.
        return;
    }
    m_pActiveProcedure->OnEnterForeground();
    if (NotifySystem* notify = NotifySystem::GetSingletonPtr()) {
        notify->OnEnterForeground();
    }
    CCDirector::sharedDirector()->startAnimation();
}
