#ifndef SCRIPT_CCSCRIPTSUPPORT_H
#define SCRIPT_CCSCRIPTSUPPORT_H

namespace cocos2d {

// The engine's view of a script engine: how node, menu and scheduler script
// handlers reach the scripts.
class CCScriptEngineProtocol
{
public:
    virtual ~CCScriptEngineProtocol() {}

    // Removes the script function held under a handler reference.
    virtual void removeScriptHandler(int nHandler) = 0;
    // Runs a chunk of script text; 0 on success.
    virtual int executeString(const char* codes) = 0;
    // Calls the global function of that name without arguments.
    virtual int executeGlobalFunction(const char* functionName) = 0;
    // Calls the global function of that name with the node name as its one
    // argument (menu-item script events). The tag is not used.
    virtual int executeGlobalFunctionWithNodeName(const char* functionName, const char* nodeName, int nTag) = 0;
};

// Holds the one script engine of the process (not owned elsewhere).
class CCScriptEngineManager
{
public:
    static CCScriptEngineManager* sharedManager();
    static void purgeSharedManager();

    CCScriptEngineProtocol* getScriptEngine() { return m_pScriptEngine; }
    // The manager owns the engine it is given and deletes the previous one.
    void setScriptEngine(CCScriptEngineProtocol* pScriptEngine);
    void removeScriptEngine();

private:
    CCScriptEngineManager() : m_pScriptEngine(nullptr) {}
    ~CCScriptEngineManager();

    CCScriptEngineProtocol* m_pScriptEngine;
};

} // namespace cocos2d

#endif
