#ifndef TESTS_PLATFORM_SOAK_INPROCESSAPP_H
#define TESTS_PLATFORM_SOAK_INPROCESSAPP_H

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../PlatformTestSupport.h"
#include "CCLuaEngine.h"
#include "PlatformPaths.h"
#include "ScriptSystem.h"
#include "TarnhollowApp.h"
#include "TestGameServer.h"
#include "cocos2d.h"

// The whole application started in this process on a copy of the demo
// resources that points at a loopback test server; Stop shuts it down the
// way the frame loop does and releases what the process exit would take.
class InProcessApp
{
public:
    // Starts the server and the application; false when either fails.
    bool Start()
    {
        testserver::Config config;
        if (!m_Server.Start(config)) {
            return false;
        }
        const std::string resources =
            CopyResources(m_Folder.Path(), m_Server.GetAccountURL(), m_Server.GetServerListURL());
        const std::string documents = m_Folder.Path() + "documents/";
        std::filesystem::create_directories(documents);
        PlatformPaths::SetResourceDir(resources);
        PlatformPaths::SetDocumentDir(documents);
        cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(resources);
        cocos2d::CCFileUtils::sharedFileUtils()->setWritablePath(documents);
        s_Exits.clear();
        TarnhollowApp::SetExitHook(&RecordExit);
        m_pApp = new TarnhollowApp;
        return m_pApp->applicationDidFinishLaunching();
    }

    TarnhollowApp* App() const { return m_pApp; }
    static const std::vector<int>& Exits() { return s_Exits; }

    void Stop()
    {
        if (m_pApp == nullptr) {
            return;
        }
        m_pApp->SetRun(false);
        cocos2d::CCFrameDriver::runFrames(1, 1.0f / 30);
        delete ScriptSystem::GetSingletonPtr();
        cocos2d::CCScriptEngineManager::purgeSharedManager();
        m_pApp->release();
        m_pApp = nullptr;
        if (cocos2d::CCDirector::hasSharedDirector()) {
            cocos2d::CCDirector::sharedDirector()->purgeDirector();
        }
        cocos2d::CCFileUtils::purgeFileUtils();
        TarnhollowApp::SetExitHook(nullptr);
        PlatformPaths::SetResourceDir("");
        PlatformPaths::SetDocumentDir("");
        m_Server.Stop();
    }

    ~InProcessApp() { Stop(); }

private:
    static void RecordExit(int status) { s_Exits.push_back(status); }

    static inline std::vector<int> s_Exits;
    testserver::TestGameServer m_Server;
    TempFolder m_Folder;
    TarnhollowApp* m_pApp = nullptr;
};

#endif
