#ifndef SCRIPT_SCRIPTSYSTEM_H
#define SCRIPT_SCRIPTSYSTEM_H

#include <list>
#include <string>

#include <lua.hpp>

#include "common/Singleton2.h"

class IWindow;

// The native side of the scripts: starts the Lua engine, runs the first
// scripts, calls script functions by name or by reference, and collects the
// script garbage at most once every five seconds.
//
// Created once by the application and kept until the process ends.
class ScriptSystem : public cobra_win::Singleton2<ScriptSystem>
{
public:
    // The binding modules opened at Init, in this order.
    enum BindingModule
    {
        MODULE_GAME = 0,     // the game's classes, functions and constants
        MODULE_PB = 1,       // "pb"
        MODULE_STD = 2,      // "std", the containers
        MODULE_PROTOBUF = 3, // "protobuf.c"
        MODULE_COUNT = 4,
    };

    // The seconds between two full collections.
    enum { COLLECT_INTERVAL = 5 };

    ScriptSystem();
    virtual ~ScriptSystem();

    virtual int ExecuteFunction(const char* pFunctionName);
    virtual void ExecuteFunctionWithArgs(const char* pFunctionName, const std::list<std::string>& args);
    virtual void ExecuteWindowFunction(IWindow* pWindow, const char* pFunctionName);
    virtual void ExecuteWindowEventFunction(IWindow* pWindow, const char* pFunctionName, int iEventId,
                                            const std::list<std::string>& args);
    virtual void ExecuteWindowTouchFunction(IWindow* pWindow, const char* pFunctionName, float x, float y);
    virtual void ExecuteWindowTouchMoveFunction(IWindow* pWindow, const char* pFunctionName, float x1, float y1,
                                                float x2, float y2);
    virtual void ExecuteWindowTouchEndFunction(IWindow* pWindow, const char* pFunctionName, float x, float y);
    virtual void ExecuteWindowTouchCancelFunction(IWindow* pWindow, const char* pFunctionName, float x, float y);
    // Calls the script function held under the reference with (type, the
    // bytes as one string, length). A reference of 0, a negative length or
    // missing bytes call nothing.
    virtual void ExecutePacketHandler(int iHandler, int iPacketType, const char* pData, int iLength);
    // True when the global is a function; it then stays pushed on the stack.
    virtual bool IsFunctionExist(const char* pFunctionName);

    bool Init();
    bool RunStartScript();
    bool LoadScriptFile(const std::string& name);
    void Tick();

    // The global fopen of the scripts: the bytes of a resource file as
    // stored, or nil for a missing or empty file.
    static int LuaReadFile(lua_State* L);

    // Modules that the binding code provides; a slot left empty is logged
    // once at Init and skipped.
    static void SetBindingModule(BindingModule slot, lua_CFunction opener);

    lua_State* GetLuaState();

private:
    void CallWithArgs(int numArgs);

    static long long ms_LastCollectSecond;
};

#endif
