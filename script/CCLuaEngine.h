#ifndef SCRIPT_CCLUAENGINE_H
#define SCRIPT_CCLUAENGINE_H

#include <string>

#include "CCLuaStack.h"
#include "CCScriptSupport.h"

namespace cocos2d {

// Reads a whole resource file; false when it cannot be read. An existing
// empty file gives true and an empty text.
typedef bool (*CCLuaFileReader)(const std::string& path, std::string* pOut);

// The process-wide Lua engine: one Lua state with the standard libraries and
// the script file searcher, and the deciphering switch and key of the script
// files.
class CCLuaEngine : public CCScriptEngineProtocol
{
public:
    // Created on first use. The script-engine manager that is handed the
    // engine owns it; deleting it makes the next call create a new one.
    static CCLuaEngine* defaultEngine();
    virtual ~CCLuaEngine();

    CCLuaStack* getLuaStack() { return m_stack; }
    lua_State* getLuaState() { return m_stack->getLuaState(); }

    // Keeps the low byte of the setting; the loader deciphers only when it is 1.
    void setLuaEncrypted(int iEncrypted) { m_luaEncrypted = static_cast<unsigned char>(iEncrypted & 0xFF); }
    unsigned char isLuaEncrypted() const { return m_luaEncrypted; }
    void setLuaEncryptionKey(const std::string& key) { m_luaEncryptionKey = key; }
    std::string getLuaEncryptionKey() const { return m_luaEncryptionKey; }

    void removeScriptHandler(int nHandler) override;
    int executeString(const char* codes) override;
    int executeGlobalFunction(const char* functionName) override;
    int executeGlobalFunctionWithNodeName(const char* functionName, const char* nodeName, int nTag) override;

    // Where script files and the scripts' fopen read from. The default reads
    // below the resource folder (PlatformPaths); the engine's file utility
    // replaces it once it resolves the search paths. Null restores the
    // default.
    static void setFileReader(CCLuaFileReader reader);
    // Relative paths only: an absolute path or one with a ".." part is
    // refused, so scripts cannot read outside the resources.
    static bool readFile(const std::string& path, std::string* pOut);

    // The package.loaders searcher of script modules.
    static int lua_script_loader(lua_State* L);

private:
    CCLuaEngine();
    bool init();

    CCLuaStack* m_stack;
    unsigned char m_luaEncrypted;
    std::string m_luaEncryptionKey;
};

} // namespace cocos2d

#endif
