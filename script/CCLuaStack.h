#ifndef SCRIPT_CCLUASTACK_H
#define SCRIPT_CCLUASTACK_H

#include <string>

#include <lua.hpp>

namespace cocos2d {

// One Lua state and the native side's ways into it: running text, calling
// functions on the stack, by global name or by handler reference, and reading
// script globals by name.
//
// Every execute operation empties the Lua stack when it is done. The global
// look-ups leave the stack as they found it.
class CCLuaStack
{
public:
    // A new state with the standard libraries; null when Lua cannot allocate.
    static CCLuaStack* create();
    virtual ~CCLuaStack();

    lua_State* getLuaState() { return m_state; }

    // Puts a searcher into package.loaders at position 2 (after the preload
    // searcher, before Lua's own path searchers).
    virtual void addLuaLoader(lua_CFunction func);

    virtual void clean();
    virtual void pushInt(int intValue);
    virtual void pushFloat(float floatValue);
    virtual void pushBoolean(bool boolValue);
    virtual void pushString(const char* stringValue);
    virtual void pushString(const char* stringValue, int length);
    virtual void pushNil();
    // A native object as a user value whose metatable is the one registered
    // under the type name.
    virtual void pushUserType(void* object, const char* typeName);

    // Keeps the function at the index under a new handler reference (never 0).
    virtual int retainFunction(int index);
    virtual void removeScriptHandler(int nHandler);

    // Compiles the text and calls it; 0 on success, 1 on failure.
    virtual int executeString(const char* codes);
    virtual int executeGlobalFunction(const char* functionName);
    // Calls the function below the numArgs values on top of the stack with
    // one result and the message handler __G__TRACKBACK__ when the scripts
    // define it. The result: a number as an int (fraction dropped), a boolean
    // as 1 or 0, anything else and any failure 0.
    virtual int executeFunction(int numArgs);
    virtual int executeFunctionByHandler(int nHandler, int numArgs);

    // Pushes the global of that name. Globals are read without metamethods,
    // so a script that guards its globals cannot raise an error outside a
    // protected call.
    void pushGlobal(const char* name);

    // The same call as executeFunction, telling whether it ran without error.
    bool callFunction(int numArgs, int* pResult);

    virtual bool getGlobalBoolean(const char* name);
    virtual int getGlobalInt(const char* name);
    virtual float getGlobalFloat(const char* name);
    virtual double getGlobalDouble(const char* name);
    virtual std::string getGlobalString(const char* name);
    virtual bool getTableFieldBoolean(const char* tableName, const char* fieldName);
    virtual int getTableFieldInt(const char* tableName, const char* fieldName);
    virtual float getTableFieldFloat(const char* tableName, const char* fieldName);
    virtual double getTableFieldDouble(const char* tableName, const char* fieldName);
    virtual std::string getTableFieldString(const char* tableName, const char* fieldName);

protected:
    CCLuaStack() : m_state(nullptr) {}
    bool init();

private:
    // Pushes the global, or the field of the global table; false (with the
    // stack back at its former top) when there is no such table.
    bool pushLookup(const char* tableName, const char* name);

    lua_State* m_state;
};

} // namespace cocos2d

#endif
