/*
 * Ties the game to the single Lua state of the default Lua engine. Init reads the encryption
 * settings, hands the engine to the script manager, opens the registered binding modules in slot
 * order, adds the global fopen and requires env.lua. The named-function callers first check the
 * name with IsFunctionExist, which leaves the function pushed. They push their arguments above it
 * and call through CallWithArgs, which empties the stack afterwards. Packet handlers are called by
 * reference instead. Tick runs a full collection once COLLECT_INTERVAL seconds have passed since
 * the last one.
 */
#include "ScriptSystem.h"

#include <cstring>

#include "CCLuaEngine.h"
#include "LoggerSystem.h"
#include "SystemClock.h"
#include "TimeSystem.h"
#include "VariableSystem.h"

using cocos2d::CCLuaEngine;
using cocos2d::CCLuaStack;

// Starts at 0, so the first Tick collects as soon as the clock reads 5 or more.
long long ScriptSystem::ms_LastCollectSecond = 0;

namespace {

// Filled by SetBindingModule before Init and indexed by BindingModule, so the names on the next
// line must keep the same order.
lua_CFunction s_Modules[ScriptSystem::MODULE_COUNT] = {nullptr, nullptr, nullptr, nullptr};
const char* const s_ModuleNames[ScriptSystem::MODULE_COUNT] = {"game bindings", "pb", "std", "protobuf.c"};
// Static, so a missing module is warned about once per process even if Init runs again.
bool s_ModuleAbsenceLogged[ScriptSystem::MODULE_COUNT] = {false, false, false, false};

const char* const kDefaultLuaKey = "mqvrbeoz";

// Falls back to the system clock while no TimeSystem exists, so Tick also works before that system
// is created.
long long CurrentSecond()
{
    TimeSystem* time = TimeSystem::GetSingletonPtr();
    return time != nullptr ? time->GetCurrentSecond() : SystemClock::NowSecond();
}

// Null when no Lua engine can be obtained. The callers that check for it return without calling.
CCLuaStack* Stack()
{
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    return engine != nullptr ? engine->getLuaStack() : nullptr;
}

} // namespace

ScriptSystem::ScriptSystem() {}

ScriptSystem::~ScriptSystem() {}

void ScriptSystem::SetBindingModule(BindingModule slot, lua_CFunction opener)
{
    // A slot outside the enum range is ignored without a message.
    if (slot >= 0 && slot < MODULE_COUNT) {
        s_Modules[slot] = opener;
    }
}

lua_State* ScriptSystem::GetLuaState()
{
    CCLuaStack* stack = Stack();
    return stack != nullptr ? stack->getLuaState() : nullptr;
}

bool ScriptSystem::Init()
{
    int encrypted = 0;
    char key[1024];
    // The default is kept when no VariableSystem exists.
    std::strcpy(key, kDefaultLuaKey);
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "IsLuaEncrypted", &encrypted);
        variables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "LuaEncryptionKey", key, sizeof(key));
    }
    // Caps the key at 255 characters, whatever the variable held.
    key[255] = '\0';

    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    if (engine == nullptr) {
        LoggerSystem::LogError("Init ScriptSystem Failed\n");
        return false;
    }
    engine->setLuaEncrypted(encrypted);
    engine->setLuaEncryptionKey(key);
    // From here the manager owns the engine and deletes it when another engine is set or the
    // manager is purged.
    cocos2d::CCScriptEngineManager::sharedManager()->setScriptEngine(engine);

    lua_State* L = engine->getLuaState();
    for (int i = 0; i < MODULE_COUNT; ++i) {
        if (s_Modules[i] != nullptr) {
            lua_pushcfunction(L, s_Modules[i]);
            // Each opener runs in a protected call, so a failing module is logged and the
            // remaining modules still open.
            if (lua_pcall(L, 0, 0, 0) != 0) {
                const char* message = lua_tostring(L, -1);
                LoggerSystem::LogError("Script module %s failed to open: %s\n", s_ModuleNames[i],
                                       message != nullptr ? message : "");
            }
            // Drops the error message or any values the opener left, so each module starts from an
            // empty stack.
            lua_settop(L, 0);
        } else if (!s_ModuleAbsenceLogged[i]) {
            s_ModuleAbsenceLogged[i] = true;
            LoggerSystem::LogWaring("Script module %s is not available, skipped\n", s_ModuleNames[i]);
        }
    }

    static const luaL_Reg kGlobals[] = {{"fopen", &ScriptSystem::LuaReadFile}, {nullptr, nullptr}};
    // Puts fopen into the global table. luaL_register leaves that table on the stack, which the
    // next line removes.
    luaL_register(L, "_G", kGlobals);
    lua_settop(L, 0);

    // Loaded through require, so env.lua runs at most once per state, since require caches it in
    // package.loaded.
    const bool ok = LoadScriptFile("resource/script/env.lua");
    if (ok) {
        LoggerSystem::LogInfo("Init ScriptSystem Success\n");
    } else {
        LoggerSystem::LogInfo("Init ScriptSystem Failed\n");
    }
    return ok;
}

bool ScriptSystem::RunStartScript()
{
    return LoadScriptFile("resource/script/start.lua");
}

bool ScriptSystem::LoadScriptFile(const std::string& name)
{
    CCLuaStack* stack = Stack();
    bool ok = false;
    if (stack != nullptr) {
        // require(name) through the C API: the name is passed as a value,
        // never spliced into script text
        stack->pushGlobal("require");
        stack->pushString(name.c_str(), static_cast<int>(name.size()));
        int result = 0;
        // The value require returns is not used; only whether the call raised an error matters.
        ok = stack->callFunction(1, &result);
        stack->clean();
    }
    if (!ok) {
        LoggerSystem::LogError("Load Lua File Failed, ScriptFile=%s\n", name.c_str());
    }
    return ok;
}

void ScriptSystem::Tick()
{
    const long long now = CurrentSecond();
    // Example: with the last collection at 100 and now at 104, the difference is 4, which is below
    // 5, so nothing runs. At 105 it collects and the mark moves to 105.
    if (now - ms_LastCollectSecond < COLLECT_INTERVAL) {
        return;
    }
    if (lua_State* L = GetLuaState()) {
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
    // The clock is read again after the collection, so the collection's own duration counts toward
    // the next interval.
    ms_LastCollectSecond = CurrentSecond();
}

bool ScriptSystem::IsFunctionExist(const char* pFunctionName)
{
    CCLuaStack* stack = Stack();
    if (stack == nullptr || pFunctionName == nullptr) {
        return false;
    }
    lua_State* L = stack->getLuaState();
    stack->pushGlobal(pFunctionName);
    // On success the function stays pushed, and the callers push their arguments above it before
    // calling it.
    if (lua_isfunction(L, -1)) {
        return true;
    }
    lua_pop(L, 1);
    return false;
}

void ScriptSystem::CallWithArgs(int numArgs)
{
    CCLuaStack* stack = Stack();
    // Calls the function lying below the numArgs values, the one IsFunctionExist left. Its result
    // is discarded.
    stack->executeFunction(numArgs);
    stack->clean();
}

int ScriptSystem::ExecuteFunction(const char* pFunctionName)
{
    if (!IsFunctionExist(pFunctionName)) {
        return 0;
    }
    CCLuaStack* stack = Stack();
    // executeGlobalFunction finds the function by name itself. clean then also drops the copy that
    // IsFunctionExist left.
    const int result = stack->executeGlobalFunction(pFunctionName);
    stack->clean();
    return result;
}

void ScriptSystem::ExecuteFunctionWithArgs(const char* pFunctionName, const std::list<std::string>& args)
{
    if (!IsFunctionExist(pFunctionName)) {
        return;
    }
    CCLuaStack* stack = Stack();
    for (const std::string& arg : args) {
        stack->pushString(arg.c_str(), static_cast<int>(arg.size()));
    }
    // An empty list calls the function with no arguments.
    CallWithArgs(static_cast<int>(args.size()));
}

void ScriptSystem::ExecuteWindowFunction(IWindow* pWindow, const char* pFunctionName)
{
    if (!IsFunctionExist(pFunctionName)) {
        return;
    }
    // The window goes to the script as a user value carrying the metatable registered as IWindow.
    Stack()->pushUserType(pWindow, "IWindow");
    CallWithArgs(1);
}

void ScriptSystem::ExecuteWindowEventFunction(IWindow* pWindow, const char* pFunctionName, int iEventId,
                                              const std::list<std::string>& args)
{
    if (!IsFunctionExist(pFunctionName)) {
        return;
    }
    CCLuaStack* stack = Stack();
    stack->pushUserType(pWindow, "IWindow");
    stack->pushInt(iEventId);
    for (const std::string& arg : args) {
        stack->pushString(arg.c_str(), static_cast<int>(arg.size()));
    }
    // Example: event 3 with two strings passes (window, 3, s1, s2), so numArgs is 4.
    CallWithArgs(2 + static_cast<int>(args.size()));
}

void ScriptSystem::ExecuteWindowTouchFunction(IWindow* pWindow, const char* pFunctionName, float x, float y)
{
    if (!IsFunctionExist(pFunctionName)) {
        return;
    }
    CCLuaStack* stack = Stack();
    stack->pushUserType(pWindow, "IWindow");
    stack->pushFloat(x);
    stack->pushFloat(y);
    CallWithArgs(3);
}

void ScriptSystem::ExecuteWindowTouchMoveFunction(IWindow* pWindow, const char* pFunctionName, float x1, float y1,
                                                  float x2, float y2)
{
    if (!IsFunctionExist(pFunctionName)) {
        return;
    }
    CCLuaStack* stack = Stack();
    stack->pushUserType(pWindow, "IWindow");
    stack->pushFloat(x1);
    stack->pushFloat(y1);
    stack->pushFloat(x2);
    stack->pushFloat(y2);
    CallWithArgs(5);
}

void ScriptSystem::ExecuteWindowTouchEndFunction(IWindow* pWindow, const char* pFunctionName, float x, float y)
{
    // End and cancel events reach their scripts with the same (window, x, y) arguments as a plain
    // touch.
    ExecuteWindowTouchFunction(pWindow, pFunctionName, x, y);
}

void ScriptSystem::ExecuteWindowTouchCancelFunction(IWindow* pWindow, const char* pFunctionName, float x, float y)
{
    ExecuteWindowTouchFunction(pWindow, pFunctionName, x, y);
}

void ScriptSystem::ExecutePacketHandler(int iHandler, int iPacketType, const char* pData, int iLength)
{
    if (iHandler == 0) {
        return;
    }
    // A null pointer passes this check only together with length 0.
    if (iLength < 0 || (pData == nullptr && iLength > 0)) {
        LoggerSystem::LogError("ScriptSystem: packet %d refused, length %d\n", iPacketType, iLength);
        return;
    }
    CCLuaStack* stack = Stack();
    if (stack == nullptr) {
        return;
    }
    stack->pushInt(iPacketType);
    // Pushed with its length, so zero bytes inside the packet stay in the string. Example: type 7
    // with the bytes "ab" calls the handler with (7, "ab", 2).
    stack->pushString(pData, iLength);
    stack->pushInt(iLength);
    stack->executeFunctionByHandler(iHandler, 3);
    stack->clean();
}

int ScriptSystem::LuaReadFile(lua_State* L)
{
    // Raises a Lua error in the calling script when the first argument is neither a string nor a
    // number.
    const char* path = luaL_checkstring(L, 1);
    std::string data;
    // A readable but empty file also gives nil, so scripts cannot tell it apart from a missing
    // one.
    if (CCLuaEngine::readFile(path, &data) && !data.empty()) {
        lua_pushlstring(L, data.data(), data.size());
    } else {
        lua_pushnil(L);
    }
    return 1;
}
