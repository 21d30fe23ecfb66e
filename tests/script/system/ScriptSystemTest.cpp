/*
 * Tests ScriptSystem over the cocos2d Lua engine, using a temporary resource folder for script
 * files and a VariableSystem for SYS settings. The fixture creates the settings store and an
 * env.lua that counts its runs, and each test writes any further files before Start builds and
 * initialises the ScriptSystem. The tests cover load order, module-name-to-path mapping,
 * enciphered scripts switched by SYS settings, calls into Lua and their stack balance, packet
 * handlers, typed global lookups through CCLuaStack, the fopen function given to scripts, and
 * garbage collection paced by Tick. Teardown deletes the script system, purges the shared engine
 * manager and then deletes the settings, so each test starts on a fresh engine.
 */
#include <list>
#include <string>

#include <gtest/gtest.h>

#include "CCLuaEngine.h"
#include "ScriptSystem.h"
#include "ScriptTestSupport.h"
#include "VariableSystem.h"

using cocos2d::CCLuaEngine;
using cocos2d::CCLuaStack;
using cocos2d::CCScriptEngineManager;

namespace {

// A resource folder with an env.lua, the settings store (not loaded from
// files: the test sets the values) and a fresh Lua engine per test.
class ScriptSystemTest : public ::testing::Test
{
protected:
    // The settings store exists before any ScriptSystem, since the cipher test shows SYS values
    // set before Init take effect.
    void SetUp() override
    {
        variables = new VariableSystem;
        // Counting with (envRan or 0) + 1 lets tests see both that env.lua ran and how many times
        // it ran.
        folder.Write("resource/script/env.lua", "envRan = (envRan or 0) + 1\n");
    }

    // scripts stays null in tests that never call Start, and delete on null does nothing. The
    // engine manager is purged before the settings are deleted.
    void TearDown() override
    {
        delete scripts;
        CCScriptEngineManager::purgeSharedManager();
        delete variables;
    }

    // Kept out of SetUp so that each test can write files and settings first.
    bool Start()
    {
        scripts = new ScriptSystem;
        return scripts->Init();
    }

    void SetSys(const char* key, const char* value)
    {
        variables->SetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", key, value);
    }

    // Valid only after Start.
    lua_State* L() { return scripts->GetLuaState(); }
    CCLuaStack* Stack() { return CCLuaEngine::defaultEngine()->getLuaStack(); }

    // executeString returns 0 on success. ASSERT inside a helper ends only this helper, not the
    // calling test.
    void Run(const char* code) { ASSERT_EQ(0, CCLuaEngine::defaultEngine()->executeString(code)) << code; }

    ScopedResourceFolder folder;
    VariableSystem* variables = nullptr;
    ScriptSystem* scripts = nullptr;
};

TEST_F(ScriptSystemTest, InitRunsEnvOnceAndStartScriptAfterIt)
{
    folder.Write("resource/script/start.lua", "startSawEnv = envRan\n");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(scripts->RunStartScript());
    // start.lua sees envRan already at 1, so Init ran env.lua before RunStartScript ran start.lua.
    EXPECT_EQ(1, Stack()->getGlobalInt("startSawEnv"));
    // a module already required is not run again
    EXPECT_TRUE(scripts->LoadScriptFile("resource/script/env.lua"));
    // Still 1, so the second load was skipped rather than rerunning env.lua.
    EXPECT_EQ(1, Stack()->getGlobalInt("envRan"));
}

TEST_F(ScriptSystemTest, StartFailsOnMissingBrokenOrFailingScripts)
{
    struct Case
    {
        const char* what;
        const char* env;    // null: no env.lua
        const char* start;  // null: no start.lua
        bool initOk;
        bool startOk;
    };
    const Case cases[] = {
        {"no env.lua", nullptr, "x = 1", false, true},
        {"env.lua does not compile", "x = = 1", "x = 1", false, true},
        {"env.lua raises", "error('boom')", "x = 1", false, true},
        {"no start.lua", "x = 1", nullptr, true, false},
        {"start.lua raises", "x = 1", "local t = nil; t.f = 1", true, false},
        {"empty files load", "", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedResourceFolder local;
        if (c.env != nullptr) {
            local.Write("resource/script/env.lua", c.env);
        }
        if (c.start != nullptr) {
            local.Write("resource/script/start.lua", c.start);
        }
        // Each case uses its own folder and ScriptSystem, and the purge below gives the next case
        // a fresh Lua engine.
        ScriptSystem system;
        EXPECT_EQ(c.initOk, system.Init());
        if (c.initOk) {
            EXPECT_EQ(c.startOk, system.RunStartScript());
        }
        CCScriptEngineManager::purgeSharedManager();
    }
}

// As the cases show, dots become slashes with .lua appended, a name already ending in .lua is used
// as it stands, and text after a .lua inside the name is dropped.
TEST_F(ScriptSystemTest, ModuleNamesMapToPaths)
{
    const struct
    {
        const char* module;
        const char* path;
    } cases[] = {
        {"a.b", "a/b.lua"},
        {"resource/script/env2.lua", "resource/script/env2.lua"},
        {"x.lua.old", "x.lua"},
        {"deep.er.mod", "deep/er/mod.lua"},
    };
    for (const auto& c : cases) {
        folder.Write(c.path, std::string("loadedFrom = '") + c.path + "'\n");
    }
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // Resetting the global first keeps a value left by the previous case from passing.
        Run("loadedFrom = nil");
        EXPECT_TRUE(scripts->LoadScriptFile(c.module));
        EXPECT_EQ(c.path, Stack()->getGlobalString("loadedFrom"));
    }
    EXPECT_FALSE(scripts->LoadScriptFile("no.such.module"));
}

TEST_F(ScriptSystemTest, ModuleNamesAreNotSplicedIntoScriptText)
{
    ASSERT_TRUE(Start());
    Run("pwned = false");
    // The quote and Lua comment in the name must not run as code: the load fails and pwned stays
    // false.
    EXPECT_FALSE(scripts->LoadScriptFile("x\") pwned = true --"));
    EXPECT_FALSE(Stack()->getGlobalBoolean("pwned"));
}

TEST_F(ScriptSystemTest, EncipheredScriptsFollowTheSwitchAndKey)
{
    const std::string plain = "cipherResult = 'ok'\n";
    struct Case
    {
        const char* what;
        const char* flag; // null: not set
        const char* key;  // null: not set
        std::string fileBytes;
        bool loads;
    };
    const Case cases[] = {
        {"no switch: plain text", nullptr, nullptr, plain, true},
        {"switch 1, default key", "1", nullptr, XorWithKey(plain, "mqvrbeoz"), true},
        {"switch 1, own key of three", "1", "k3y", XorWithKey(plain, "k3y"), true},
        {"switch 1, wrong key", "1", "k3y", XorWithKey(plain, "other"), false},
        {"switch 2 is not 1: plain", "2", "k3y", plain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VariableSystem local;
        if (c.flag != nullptr) {
            local.SetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "IsLuaEncrypted", c.flag);
        }
        if (c.key != nullptr) {
            local.SetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "LuaEncryptionKey", c.key);
        }
        ScopedResourceFolder files;
        files.Write("resource/script/env.lua", "");
        files.Write("mod/cipher.lua", c.fileBytes);
        ScriptSystem system;
        ASSERT_TRUE(system.Init());
        EXPECT_EQ(c.loads, system.LoadScriptFile("mod.cipher"));
        EXPECT_EQ(c.loads ? "ok" : "", CCLuaEngine::defaultEngine()->getLuaStack()->getGlobalString("cipherResult"));
        CCScriptEngineManager::purgeSharedManager();
    }
}

TEST_F(ScriptSystemTest, EmptyKeyRefusesEncipheredScripts)
{
    ASSERT_TRUE(Start());
    folder.Write("mod/plain.lua", "refusedRan = true\n");
    // The switch and key are set directly on the engine after Init. The plain file is then refused
    // and its code does not run.
    CCLuaEngine::defaultEngine()->setLuaEncrypted(true);
    CCLuaEngine::defaultEngine()->setLuaEncryptionKey("");
    EXPECT_FALSE(scripts->LoadScriptFile("mod.plain"));
    EXPECT_FALSE(Stack()->getGlobalBoolean("refusedRan"));
}

TEST_F(ScriptSystemTest, ExecuteFunctionResultsAndStackTop)
{
    ASSERT_TRUE(Start());
    Run("function f37() return 3.7 end\n"
        "function fneg() return -2.5 end\n"
        "function ftrue() return true end\n"
        "function ffalse() return false end\n"
        "function fstr() return '9' end\n"
        "function fnone() end\n"
        "function fraise() error('bad') end\n"
        "aTable = {}\n"
        "aNumber = 4\n");
    const struct
    {
        const char* name;
        int result;
    } cases[] = {
        {"f37", 3},    {"fneg", -2},   {"ftrue", 1},   {"ffalse", 0}, {"fstr", 9},
        {"fnone", 0},  {"fraise", 0},  {"aTable", 0},  {"aNumber", 0}, {"missing", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lua_pushinteger(L(), 77); // something of the caller's below
        lua_settop(L(), 0);
        EXPECT_EQ(c.result, scripts->ExecuteFunction(c.name));
        // The call must leave the Lua stack exactly as empty as it found it, whatever the outcome.
        EXPECT_EQ(0, lua_gettop(L()));
    }
}

TEST_F(ScriptSystemTest, ErrorsGoToTheTraceBackHandler)
{
    ASSERT_TRUE(Start());
    Run("function __G__TRACKBACK__(msg) lastTrace = 'trace: ' .. tostring(msg) end\n"
        "function fails() error('broken') end\n"
        "function works(a, b) seen = a .. b; return 5 end\n");
    // The error message goes to the global __G__TRACKBACK__ and the call returns 0.
    EXPECT_EQ(0, scripts->ExecuteFunction("fails"));
    EXPECT_NE(std::string::npos, Stack()->getGlobalString("lastTrace").find("broken"));
    EXPECT_EQ(0, lua_gettop(L()));

    // String arguments reach the function in order, so a .. b gives "xy".
    scripts->ExecuteFunctionWithArgs("works", {"x", "y"});
    EXPECT_EQ("xy", Stack()->getGlobalString("seen"));
    EXPECT_EQ(0, lua_gettop(L()));
}

TEST_F(ScriptSystemTest, WindowCallsPassTheirValues)
{
    ASSERT_TRUE(Start());
    Run("function count(...) counted = select('#', ...); second = select(2, ...); last = select(counted, ...) end");
    IWindow* window = reinterpret_cast<IWindow*>(&folder); // any address: the window is only passed on

    // The window comes first, then the number, then each string: {} gives 2 arguments and three
    // strings give 5.
    scripts->ExecuteWindowEventFunction(window, "count", 42, {});
    EXPECT_EQ(2, Stack()->getGlobalInt("counted"));
    EXPECT_EQ(42, Stack()->getGlobalInt("second"));

    scripts->ExecuteWindowEventFunction(window, "count", 7, {"a", "b", "c"});
    EXPECT_EQ(5, Stack()->getGlobalInt("counted"));
    EXPECT_EQ("c", Stack()->getGlobalString("last"));

    // Window plus four numbers gives 5, with the float last.
    scripts->ExecuteWindowTouchMoveFunction(window, "count", 1, 2, 3, 4.5f);
    EXPECT_EQ(5, Stack()->getGlobalInt("counted"));
    EXPECT_DOUBLE_EQ(4.5, Stack()->getGlobalDouble("last"));

    // Window plus two numbers gives 3.
    scripts->ExecuteWindowTouchEndFunction(window, "count", 1, 2);
    EXPECT_EQ(3, Stack()->getGlobalInt("counted"));

    Run("function isWindow(w) windowType = type(w) end");
    scripts->ExecuteWindowFunction(window, "isWindow");
    // The window pointer reaches Lua as userdata.
    EXPECT_EQ("userdata", Stack()->getGlobalString("windowType"));
    EXPECT_EQ(0, lua_gettop(L()));
}

TEST_F(ScriptSystemTest, PacketHandlerGetsEveryByte)
{
    ASSERT_TRUE(Start());
    Run("function onPacket(kind, data, len) gotKind = kind; gotLen = len; gotSize = #data; gotThird = data:byte(3) end");
    lua_getglobal(L(), "onPacket");
    // retainFunction keeps a reference to the function on top of the stack, and 0 would mean
    // nothing was retained.
    const int ref = Stack()->retainFunction(-1);
    lua_settop(L(), 0);
    ASSERT_NE(0, ref);

    const char bytes[] = {'a', '\0', 'b', '\0', 'c'};
    // The data arrive as a Lua string of exactly 5 bytes, zeros included, so # gives 5 and byte 3
    // is 'b'.
    scripts->ExecutePacketHandler(ref, 21602, bytes, 5);
    EXPECT_EQ(21602, Stack()->getGlobalInt("gotKind"));
    EXPECT_EQ(5, Stack()->getGlobalInt("gotLen"));
    EXPECT_EQ(5, Stack()->getGlobalInt("gotSize"));
    EXPECT_EQ('b', Stack()->getGlobalInt("gotThird"));

    // getGlobalInt reads nil as 0, so gotKind staying 0 shows the handler was not called for any
    // refused case.
    Run("gotKind = nil");
    const struct
    {
        const char* what;
        int ref;
        const char* data;
        int length;
    } refused[] = {
        {"reference 0", 0, bytes, 5},
        {"negative length", ref, bytes, -1},
        {"no bytes", ref, nullptr, 3},
        {"unknown reference", ref + 100, bytes, 5},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        scripts->ExecutePacketHandler(c.ref, 1, c.data, c.length);
        EXPECT_EQ(0, Stack()->getGlobalInt("gotKind"));
        EXPECT_EQ(0, lua_gettop(L()));
    }
    // an empty payload is a valid packet
    scripts->ExecutePacketHandler(ref, 3, nullptr, 0);
    EXPECT_EQ(3, Stack()->getGlobalInt("gotKind"));
    EXPECT_EQ(0, Stack()->getGlobalInt("gotSize"));
}

TEST_F(ScriptSystemTest, LookupsConvertAndLeaveTheStackAlone)
{
    ASSERT_TRUE(Start());
    Run("numText = '12'; flag = true; five = 5; half = 2.5; word = 'hi'\n"
        "T = { n = '7', b = false, s = 3, f = 1.25 }; notTable = 3\n"
        "setmetatable(_G, { __index = function(_, k) error('undeclared ' .. k) end })");
    lua_pushstring(L(), "caller's value");
    const int top = lua_gettop(L());
    CCLuaStack* s = Stack();

    EXPECT_EQ(12, s->getGlobalInt("numText"));
    // getGlobalInt converts numeric text (12) but gives 0 for booleans, non-numeric text and
    // undeclared names.
    EXPECT_EQ(0, s->getGlobalInt("flag"));
    EXPECT_EQ(0, s->getGlobalInt("word"));
    EXPECT_EQ(0, s->getGlobalInt("undeclaredName"));
    EXPECT_TRUE(s->getGlobalBoolean("flag"));
    // getGlobalBoolean is true only for true; the number 5 reads as false.
    EXPECT_FALSE(s->getGlobalBoolean("five"));
    EXPECT_EQ("5", s->getGlobalString("five"));
    // Numbers convert to text, and a table gives "".
    EXPECT_EQ("", s->getGlobalString("T"));
    EXPECT_FLOAT_EQ(2.5f, s->getGlobalFloat("half"));
    EXPECT_DOUBLE_EQ(12.0, s->getGlobalDouble("numText"));
    EXPECT_EQ(7, s->getTableFieldInt("T", "n"));
    EXPECT_FALSE(s->getTableFieldBoolean("T", "b"));
    EXPECT_EQ("3", s->getTableFieldString("T", "s"));
    EXPECT_FLOAT_EQ(1.25f, s->getTableFieldFloat("T", "f"));
    EXPECT_DOUBLE_EQ(0.0, s->getTableFieldDouble("T", "missing"));
    // A field lookup on a non-table or a missing global gives 0.
    EXPECT_EQ(0, s->getTableFieldInt("notTable", "n"));
    EXPECT_EQ(0, s->getTableFieldInt("noSuchTable", "n"));
    EXPECT_EQ(top, lua_gettop(L()));
    // The caller's value pushed before the lookups is still on top, so every lookup popped what it
    // pushed.
    EXPECT_STREQ("caller's value", lua_tostring(L(), -1));

    // many look-ups in a row never fill the stack
    for (int i = 0; i < 100000; ++i) {
        s->getTableFieldInt("T", "n");
    }
    EXPECT_EQ(top, lua_gettop(L()));
}

TEST_F(ScriptSystemTest, FopenReturnsStoredBytes)
{
    folder.Write("data/ciphered.bin", XorWithKey("secret", "mqvrbeoz"));
    folder.Write("data/empty.bin", "");
    folder.Write("outside.txt", "x");
    ASSERT_TRUE(Start());
    // fopen returns the stored bytes without deciphering. It gives nil for an empty file, a
    // missing file, a path climbing out with "..", and an absolute path. Calling it with no
    // argument raises, so pcall yields false.
    Run("raw = fopen('data/ciphered.bin', 'rb')\n"
        "empty = fopen('data/empty.bin')\n"
        "missing = fopen('data/none.bin')\n"
        "escaped = fopen('data/../../outside.txt')\n"
        "absolute = fopen('/etc/hostname')\n"
        "noArg = pcall(fopen)\n");
    EXPECT_EQ(XorWithKey("secret", "mqvrbeoz"), Stack()->getGlobalString("raw"));
    for (const char* name : {"empty", "missing", "escaped", "absolute"}) {
        SCOPED_TRACE(name);
        lua_getglobal(L(), name);
        EXPECT_TRUE(lua_isnil(L(), -1));
        lua_pop(L(), 1);
    }
    EXPECT_FALSE(Stack()->getGlobalBoolean("noArg"));
}

TEST_F(ScriptSystemTest, CollectsAtMostOnceEveryFiveSeconds)
{
    ScopedClock clock;
    ASSERT_TRUE(Start());
    auto makeGarbage = [this] { Run("for i = 1, 20000 do local t = { i } end"); };
    // LUA_GCCOUNT reports the kilobytes in use.
    auto kilobytes = [this] { return lua_gc(L(), LUA_GCCOUNT, 0); };
    // The automatic collector is stopped so that only Tick can lower memory use.
    Run("collectgarbage('stop')");

    clock.SetSecond(1000000);
    makeGarbage();
    const int before = kilobytes();
    scripts->Tick(); // the first tick after start collects
    const int collected = kilobytes();
    EXPECT_LT(collected, before);

    const struct
    {
        long long second;
        bool collects;
    } steps[] = {{1000004, false}, {1000005, true}, {1000009, false}, {1000010, true}, {999000, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.second);
        makeGarbage();
        const int dirty = kilobytes();
        clock.SetSecond(step.second);
        scripts->Tick();
        if (step.collects) {
            EXPECT_LT(kilobytes(), dirty);
        } else {
            EXPECT_GE(kilobytes(), dirty);
        }
    }
}

TEST_F(ScriptSystemTest, MenuScriptEventsCallByNodeName)
{
    ASSERT_TRUE(Start());
    Run("function onButton(name) pressed = name; return 2 end\nnotFunction = 1");
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    // The global is called with the node name and its numeric result is returned; a global that is
    // not a function gives 0.
    EXPECT_EQ(2, engine->executeGlobalFunctionWithNodeName("onButton", "okButton", 9));
    EXPECT_EQ("okButton", Stack()->getGlobalString("pressed"));
    EXPECT_EQ(0, engine->executeGlobalFunctionWithNodeName("notFunction", "x", 0));
    EXPECT_EQ(0, lua_gettop(L()));
}

} // namespace
