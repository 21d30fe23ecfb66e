/*
 * Keeps one process-wide CCScriptEngineManager, created on first request and destroyed by
 * purgeSharedManager. The manager owns whichever engine was set last and deletes it when it is
 * replaced, removed or purged.
 */
#include "CCScriptSupport.h"

namespace cocos2d {

static CCScriptEngineManager* s_pSharedScriptEngineManager = nullptr;

CCScriptEngineManager* CCScriptEngineManager::sharedManager()
{
    if (s_pSharedScriptEngineManager == nullptr) {
        s_pSharedScriptEngineManager = new CCScriptEngineManager();
    }
    return s_pSharedScriptEngineManager;
}

void CCScriptEngineManager::purgeSharedManager()
{
    delete s_pSharedScriptEngineManager;
    s_pSharedScriptEngineManager = nullptr;
}

CCScriptEngineManager::~CCScriptEngineManager()
{
    removeScriptEngine();
}

void CCScriptEngineManager::setScriptEngine(CCScriptEngineProtocol* pScriptEngine)
{
    // Setting the engine already held returns here; otherwise removeScriptEngine would delete the
    // very engine being kept.
    if (pScriptEngine == m_pScriptEngine) {
        return;
    }
    removeScriptEngine();
    m_pScriptEngine = pScriptEngine;
}

void CCScriptEngineManager::removeScriptEngine()
{
    CCScriptEngineProtocol* engine = m_pScriptEngine;
    // The pointer is cleared before the delete, so while the engine's destructor runs,
    // getScriptEngine already returns null.
    m_pScriptEngine = nullptr;
    delete engine;
}

} // namespace cocos2d
