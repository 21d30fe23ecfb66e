/*
 * Wraps one Lua state for the engine. Creating it opens the standard libraries, and its methods
 * push values, register and release callback functions in the registry, run code, and read globals
 * or table fields. Every protected call goes through callFunction, which inserts the
 * __G__TRACKBACK__ global as error handler when it is a function and turns the result into an int.
 * The execute methods empty the stack afterwards, while the field readers restore it with
 * StackGuard.
 */
#include "CCLuaStack.h"

#include <cstdio>

namespace cocos2d {

// Returns null, with nothing leaked, when the state cannot be created.
CCLuaStack* CCLuaStack::create()
{
    CCLuaStack* stack = new CCLuaStack();
    if (!stack->init()) {
        delete stack;
        return nullptr;
    }
    return stack;
}

bool CCLuaStack::init()
{
    m_state = luaL_newstate();
    if (m_state == nullptr) {
        return false;
    }
    luaL_openlibs(m_state);
    return true;
}

CCLuaStack::~CCLuaStack()
{
    // lua_close frees every value and registry reference of the state, so handlers retained
    // earlier end with it.
    if (m_state != nullptr) {
        lua_close(m_state);
        m_state = nullptr;
    }
}

void CCLuaStack::addLuaLoader(lua_CFunction func)
{
    if (func == nullptr) {
        return;
    }
    // The top is saved so that every path, including a missing package or loaders table, leaves
    // the stack as it was found.
    const int top = lua_gettop(m_state);
    lua_getglobal(m_state, "package");
    if (lua_istable(m_state, -1)) {
        lua_getfield(m_state, -1, "loaders");
        if (lua_istable(m_state, -1)) {
            // shift the entries from position 2 up by one, then insert
            for (int i = static_cast<int>(lua_objlen(m_state, -1)); i >= 2; --i) {
                lua_rawgeti(m_state, -1, i);
                lua_rawseti(m_state, -2, i + 1);
            }
            // Example with four searchers: entries 4, 3 and 2 move to 5, 4 and 3, and the new
            // loader goes to 2, so the preload searcher at 1 still runs first.
            lua_pushcfunction(m_state, func);
            lua_rawseti(m_state, -2, 2);
        }
    }
    lua_settop(m_state, top);
}

void CCLuaStack::clean()
{
    // Empties the whole stack, including anything a caller pushed before.
    lua_settop(m_state, 0);
}

void CCLuaStack::pushInt(int intValue)
{
    lua_pushinteger(m_state, intValue);
}

void CCLuaStack::pushFloat(float floatValue)
{
    lua_pushnumber(m_state, floatValue);
}

void CCLuaStack::pushBoolean(bool boolValue)
{
    lua_pushboolean(m_state, boolValue ? 1 : 0);
}

void CCLuaStack::pushString(const char* stringValue)
{
    lua_pushstring(m_state, stringValue);
}

void CCLuaStack::pushString(const char* stringValue, int length)
{
    // A null text or a length of 0 or less pushes an empty string.
    if (stringValue == nullptr || length <= 0) {
        lua_pushlstring(m_state, "", 0);
        return;
    }
    lua_pushlstring(m_state, stringValue, static_cast<size_t>(length));
}

void CCLuaStack::pushNil()
{
    lua_pushnil(m_state);
}

void CCLuaStack::pushUserType(void* object, const char* typeName)
{
    if (object == nullptr) {
        lua_pushnil(m_state);
        return;
    }
    // The userdata holds only the pointer. A type name with no registered metatable leaves it a
    // plain userdata without methods.
    void** box = static_cast<void**>(lua_newuserdata(m_state, sizeof(void*)));
    *box = object;
    luaL_getmetatable(m_state, typeName);
    if (lua_istable(m_state, -1)) {
        lua_setmetatable(m_state, -2);
    } else {
        lua_pop(m_state, 1);
    }
}

int CCLuaStack::retainFunction(int index)
{
    if (!lua_isfunction(m_state, index)) {
        return 0;
    }
    // A copy is stored, so the value at index stays where it is. The returned reference is what
    // removeScriptHandler and executeFunctionByHandler take.
    lua_pushvalue(m_state, index);
    const int ref = luaL_ref(m_state, LUA_REGISTRYINDEX);
    // luaL_ref gives a negative value for nil or no reference; 0 stands for none, as for a
    // non-function.
    return ref > 0 ? ref : 0;
}

void CCLuaStack::removeScriptHandler(int nHandler)
{
    // Zero and negative handles are ignored, matching retainFunction's 0 for none.
    if (nHandler > 0) {
        luaL_unref(m_state, LUA_REGISTRYINDEX, nHandler);
    }
}

int CCLuaStack::executeString(const char* codes)
{
    if (codes == nullptr) {
        return 1;
    }
    // Returns 0 on success and 1 on a null text, a compile error (which is printed) or a run
    // error. The stack is emptied in every case.
    if (luaL_loadstring(m_state, codes) != 0) {
        std::printf("[LUA ERROR] %s\n", lua_tostring(m_state, -1));
        clean();
        return 1;
    }
    int result = 0;
    const bool ok = callFunction(0, &result);
    clean();
    return ok ? 0 : 1;
}

void CCLuaStack::pushGlobal(const char* name)
{
    lua_pushstring(m_state, name);
    // rawget skips any metatable on the globals table, so a global that only an __index metamethod
    // provides reads as nil.
    lua_rawget(m_state, LUA_GLOBALSINDEX);
}

int CCLuaStack::executeGlobalFunction(const char* functionName)
{
    if (functionName == nullptr) {
        clean();
        return 0;
    }
    pushGlobal(functionName);
    const int result = executeFunction(0);
    clean();
    return result;
}

bool CCLuaStack::callFunction(int numArgs, int* pResult)
{
    *pResult = 0;
    const int functionIndex = -(numArgs + 1);
    // The function must sit below its numArgs arguments. Otherwise up to numArgs + 1 values are
    // popped and the call reports failure.
    if (lua_gettop(m_state) < numArgs + 1 || !lua_isfunction(m_state, functionIndex)) {
        lua_pop(m_state, lua_gettop(m_state) < numArgs + 1 ? lua_gettop(m_state) : numArgs + 1);
        return false;
    }

    int traceback = 0;
    pushGlobal("__G__TRACKBACK__");
    if (lua_isfunction(m_state, -1)) {
        // The handler goes directly below the function. Example: a function and 2 arguments give
        // top 3; after the handler is pushed and inserted, top is 4 and traceback is -4.
        lua_insert(m_state, functionIndex - 1);
        traceback = functionIndex - 1;
    } else {
        lua_pop(m_state, 1);
    }

    // the handler's index counted from the bottom, so it survives the call
    const int handlerIndex = traceback != 0 ? lua_gettop(m_state) + traceback + 1 : 0;
    // Continuing the example, handlerIndex is 4 - 4 + 1 = 1. pcall removes the function and
    // arguments and leaves one result, or the error, above the handler.
    const int error = lua_pcall(m_state, numArgs, 1, handlerIndex);
    if (error != 0) {
        // Without a handler, the raw error message is printed and popped. With one, the handler's
        // result and the handler itself are popped.
        if (handlerIndex == 0) {
            const char* text = lua_tostring(m_state, -1);
            std::printf("errror=%s\n", text != nullptr ? text : "(not a text)");
            lua_pop(m_state, 1);
        } else {
            lua_pop(m_state, 2);
        }
        return false;
    }

    // lua_isnumber also accepts numeric strings, so "12" gives 12. Numbers are converted by
    // lua_tointeger, booleans give 1 or 0, and any other result gives 0.
    if (lua_isnumber(m_state, -1)) {
        *pResult = static_cast<int>(lua_tointeger(m_state, -1));
    } else if (lua_isboolean(m_state, -1)) {
        *pResult = lua_toboolean(m_state, -1) ? 1 : 0;
    }
    // Pops the result, and the handler when one was inserted, so the stack ends as it was below
    // the function.
    lua_pop(m_state, handlerIndex != 0 ? 2 : 1);
    return true;
}

int CCLuaStack::executeFunction(int numArgs)
{
    int result = 0;
    // The success flag is dropped, so a failed call and a call returning 0 both give 0.
    callFunction(numArgs, &result);
    return result;
}

int CCLuaStack::executeFunctionByHandler(int nHandler, int numArgs)
{
    int result = 0;
    if (nHandler > 0) {
        // The registered function is inserted below the numArgs arguments the caller already
        // pushed. When the handle does not hold a function, the arguments stay until the clean
        // below removes them.
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, nHandler);
        if (lua_isfunction(m_state, -1)) {
            lua_insert(m_state, -(numArgs + 1));
            result = executeFunction(numArgs);
        } else {
            lua_pop(m_state, 1);
        }
    }
    clean();
    return result;
}

bool CCLuaStack::pushLookup(const char* tableName, const char* name)
{
    // On false nothing stays pushed. On true the value is on top, with the table below it for a
    // table look-up, and the caller's StackGuard removes both.
    if (name == nullptr) {
        return false;
    }
    if (tableName == nullptr) {
        pushGlobal(name);
        return true;
    }
    pushGlobal(tableName);
    if (!lua_istable(m_state, -1)) {
        lua_pop(m_state, 1);
        return false;
    }
    lua_pushstring(m_state, name);
    lua_rawget(m_state, -2);
    return true;
}

namespace {

// Restores the stack top when a look-up ends.
class StackGuard
{
public:
    // The top is captured at construction, so every return path of a reader restores it.
    explicit StackGuard(lua_State* L) : m_L(L), m_top(lua_gettop(L)) {}
    ~StackGuard() { lua_settop(m_L, m_top); }

private:
    lua_State* m_L;
    int m_top;
};

} // namespace

bool CCLuaStack::getTableFieldBoolean(const char* tableName, const char* fieldName)
{
    StackGuard guard(m_state);
    // A missing table, a missing field or a value of another type all read as false; the other
    // readers use 0, 0.0 or an empty string in the same way.
    if (!pushLookup(tableName, fieldName) || !lua_isboolean(m_state, -1)) {
        return false;
    }
    return lua_toboolean(m_state, -1) != 0;
}

int CCLuaStack::getTableFieldInt(const char* tableName, const char* fieldName)
{
    StackGuard guard(m_state);
    if (!pushLookup(tableName, fieldName) || !lua_isnumber(m_state, -1)) {
        return 0;
    }
    return static_cast<int>(lua_tointeger(m_state, -1));
}

double CCLuaStack::getTableFieldDouble(const char* tableName, const char* fieldName)
{
    StackGuard guard(m_state);
    if (!pushLookup(tableName, fieldName) || !lua_isnumber(m_state, -1)) {
        return 0.0;
    }
    return lua_tonumber(m_state, -1);
}

float CCLuaStack::getTableFieldFloat(const char* tableName, const char* fieldName)
{
    // Read as a double and then narrowed, so the same missing-field rule gives 0.0f.
    return static_cast<float>(getTableFieldDouble(tableName, fieldName));
}

std::string CCLuaStack::getTableFieldString(const char* tableName, const char* fieldName)
{
    StackGuard guard(m_state);
    // lua_isstring accepts numbers too, so a number field reads as its text form. The length keeps
    // embedded NUL bytes.
    if (!pushLookup(tableName, fieldName) || !lua_isstring(m_state, -1)) {
        return std::string();
    }
    size_t length = 0;
    const char* text = lua_tolstring(m_state, -1, &length);
    return text != nullptr ? std::string(text, length) : std::string();
}

bool CCLuaStack::getGlobalBoolean(const char* name)
{
    // The global readers are the table readers with no table name, which look the name up in the
    // globals through pushGlobal.
    return getTableFieldBoolean(nullptr, name);
}

int CCLuaStack::getGlobalInt(const char* name)
{
    return getTableFieldInt(nullptr, name);
}

float CCLuaStack::getGlobalFloat(const char* name)
{
    return getTableFieldFloat(nullptr, name);
}

double CCLuaStack::getGlobalDouble(const char* name)
{
    return getTableFieldDouble(nullptr, name);
}

std::string CCLuaStack::getGlobalString(const char* name)
{
    return getTableFieldString(nullptr, name);
}

} // namespace cocos2d
