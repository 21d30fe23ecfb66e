/*
 * Holds the single Lua engine and its module loading. The engine wraps one CCLuaStack, installs
 * lua_script_loader as a module searcher and blanks Lua's own file search paths. The loader turns
 * a module name into a relative .lua path, reads it through readFile (the replaceable reader or
 * the resource folder), deciphers it with the engine's key when enabled, and compiles it. The
 * execute methods run code through the stack and then empty its stack.
 */
#include "CCLuaEngine.h"

#include <fstream>
#include <sstream>

#include "LoggerSystem.h"
#include "PlatformPaths.h"

namespace cocos2d {

// Set only after init succeeds and cleared by that engine's destructor; the loader reads the
// deciphering switch and key through it.
static CCLuaEngine* s_pEngine = nullptr;
// Null means readFile falls back to ReadResourceFile.
static CCLuaFileReader s_pFileReader = nullptr;

CCLuaEngine* CCLuaEngine::defaultEngine()
{
    if (s_pEngine == nullptr) {
        CCLuaEngine* engine = new CCLuaEngine();
        // A failed init leaves s_pEngine null, so the next call tries again.
        if (!engine->init()) {
            delete engine;
            return nullptr;
        }
        s_pEngine = engine;
    }
    return s_pEngine;
}

CCLuaEngine::CCLuaEngine() : m_stack(nullptr), m_luaEncrypted(0) {}

bool CCLuaEngine::init()
{
    m_stack = CCLuaStack::create();
    if (m_stack == nullptr) {
        return false;
    }
    m_stack->addLuaLoader(&CCLuaEngine::lua_script_loader);
    // Script modules come from the resources only: Lua's own searchers must
    // not pick up files or native libraries from the working directory.
    lua_State* L = m_stack->getLuaState();
    // Empty path and cpath leave the standard Lua and C searchers nothing to try, so modules load
    // only through package.preload or the inserted loader.
    lua_getglobal(L, "package");
    if (lua_istable(L, -1)) {
        lua_pushstring(L, "");
        lua_setfield(L, -2, "path");
        lua_pushstring(L, "");
        lua_setfield(L, -2, "cpath");
    }
    // Pops package, or whatever non-table value stood in its place, leaving the stack as it was
    // found.
    lua_pop(L, 1);
    return true;
}

CCLuaEngine::~CCLuaEngine()
{
    delete m_stack;
    m_stack = nullptr;
    if (s_pEngine == this) {
        s_pEngine = nullptr;
    }
}

void CCLuaEngine::removeScriptHandler(int nHandler)
{
    m_stack->removeScriptHandler(nHandler);
}

int CCLuaEngine::executeString(const char* codes)
{
    const int ret = m_stack->executeString(codes);
    m_stack->clean();
    return ret;
}

int CCLuaEngine::executeGlobalFunction(const char* functionName)
{
    const int ret = m_stack->executeGlobalFunction(functionName);
    m_stack->clean();
    return ret;
}

int CCLuaEngine::executeGlobalFunctionWithNodeName(const char* functionName, const char* nodeName, int /*nTag*/)
{
    if (functionName == nullptr) {
        return 0;
    }
    lua_State* L = getLuaState();
    // nTag is ignored. A missing or non-function global returns 0 without calling anything, and a
    // null node name is passed as an empty string.
    m_stack->pushGlobal(functionName);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return 0;
    }
    m_stack->pushString(nodeName != nullptr ? nodeName : "");
    const int ret = m_stack->executeFunction(1);
    m_stack->clean();
    return ret;
}

void CCLuaEngine::setFileReader(CCLuaFileReader reader)
{
    s_pFileReader = reader;
}

static bool IsSafeRelativePath(const std::string& path)
{
    // Checks each '/'-separated part: "a/../b" and ".." are refused while "a/..b" passes, because
    // only a part equal to ".." is refused.
    if (path.empty() || path[0] == '/' || path.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The <= lets the last part, after the final '/', be checked too; start then moves past the
    // end and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (path.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

static bool ReadResourceFile(const std::string& path, std::string* pOut)
{
    // The resource folder is joined by plain concatenation, so it needs its trailing '/'.
    std::ifstream in(PlatformPaths::GetResourceDir() + path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Only a stream failure counts, so an empty file still yields true and an empty text.
    if (in.bad()) {
        return false;
    }
    *pOut = content.str();
    return true;
}

bool CCLuaEngine::readFile(const std::string& path, std::string* pOut)
{
    // Cleared up front, so a refused path or a failed read leaves pOut empty.
    pOut->clear();
    if (!IsSafeRelativePath(path)) {
        return false;
    }
    return s_pFileReader != nullptr ? s_pFileReader(path, pOut) : ReadResourceFile(path, pOut);
}

int CCLuaEngine::lua_script_loader(lua_State* L)
{
    const char* moduleName = luaL_checkstring(L, 1);
    std::string path = moduleName;

    // For example, "ui.main" and "ui.main.lua" both become "ui/main.lua".
    const size_t suffix = path.rfind(".lua");
    if (suffix != std::string::npos) {
        path.erase(suffix);
    }
    for (char& c : path) {
        if (c == '.') {
            c = '/';
        }
    }
    path += ".lua";

    std::string data;
    if (!readFile(path, &data)) {
        // Returning a string tells require that this searcher did not find the module. require
        // then goes on to the next searcher and adds the string to its final error.
        LoggerSystem::LogWaring("can not get file data of %s\n", path.c_str());
        lua_pushstring(L, moduleName);
        return 1;
    }

    CCLuaEngine* engine = s_pEngine;
    // Enciphering is a repeating-key XOR, the same operation in both directions. Byte i uses key[i
    // % keyLength], so with a 3-byte key, byte 4 uses key[1].
    if (engine != nullptr && engine->isLuaEncrypted() == 1) {
        const std::string key = engine->getLuaEncryptionKey();
        // The key length is taken as a C string, so it ends at any embedded NUL byte.
        const size_t keyLength = key.c_str() != nullptr ? std::char_traits<char>::length(key.c_str()) : 0;
        if (keyLength == 0) {
            // without a key the file cannot be deciphered: refuse it rather
            // than run the enciphered bytes
            data.clear();
            return luaL_error(L, "error loading module %s from file %s :\n\tthe script key is empty", moduleName,
                              path.c_str());
        }
        for (size_t i = 0; i < data.size(); ++i) {
            data[i] = static_cast<char>(data[i] ^ key[i % keyLength]);
        }
    }

    // On success the compiled chunk stays on the stack as the loader's one result, and require
    // runs it.
    if (luaL_loadbuffer(L, data.data(), data.size(), path.c_str()) != 0) {
        const char* message = lua_tostring(L, -1);
        const std::string text = message != nullptr ? message : "";
        data.clear();
        return luaL_error(L, "error loading module %s from file %s :\n\t%s", moduleName, path.c_str(),
                          text.c_str());
    }
    return 1;
}

} // namespace cocos2d
