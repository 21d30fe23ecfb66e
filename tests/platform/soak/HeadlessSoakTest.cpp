#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#endif
#ifdef SOAK_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "../PlatformTestSupport.h"
#include "CCLuaEngine.h"
#include "PlatformPaths.h"
#include "ScriptSystem.h"
#include "TarnhollowApp.h"
#include "TestGameServer.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

std::vector<int> g_Exits;

void RecordExit(int status)
{
    g_Exits.push_back(status);
}

// Bytes the program holds on its heap now.
long long LiveHeapBytes()
{
#ifdef SOAK_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

long long ResidentKilobytes()
{
    long long pages = 0;
    long long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * 4;
}

TEST(HeadlessSoakTest, TenThousandFramesHoldNoMoreMemory)
{
    testserver::TestGameServer server;
    testserver::Config config;
    ASSERT_TRUE(server.Start(config));
    TempFolder folder;
    const std::string resources = CopyResources(folder.Path(), server.GetAccountURL(), server.GetServerListURL());
    const std::string documents = folder.Path() + "documents/";
    std::filesystem::create_directories(documents);
    PlatformPaths::SetResourceDir(resources);
    PlatformPaths::SetDocumentDir(documents);
    CCFileUtils::sharedFileUtils()->setResourceRoot(resources);
    CCFileUtils::sharedFileUtils()->setWritablePath(documents);
    TarnhollowApp::SetExitHook(&RecordExit);

    TarnhollowApp* app = new TarnhollowApp;
    ASSERT_TRUE(app->applicationDidFinishLaunching());

    const float dt = 1.0f / 30;
    CCFrameDriver::runFrames(1000, dt);
    const long long heapBefore = LiveHeapBytes();
    const long long rssBefore = ResidentKilobytes();
    CCFrameDriver::runFrames(9000, dt);
    const long long heapAfter = LiveHeapBytes();
    const long long rssAfter = ResidentKilobytes();
    std::printf("live heap %lld -> %lld bytes, resident %lld -> %lld kB\n", heapBefore, heapAfter, rssBefore,
                rssAfter);
    EXPECT_LT(heapAfter - heapBefore, 64 * 1024);
    EXPECT_LT(rssAfter - rssBefore, 4 * 1024);

    app->SetRun(false);
    CCFrameDriver::runFrames(1, dt);
    EXPECT_EQ((std::vector<int>{0}), g_Exits);

    // what the process exit would take with it
    delete ScriptSystem::GetSingletonPtr();
    CCScriptEngineManager::purgeSharedManager();
    app->release();
    if (CCDirector::hasSharedDirector()) {
        CCDirector::sharedDirector()->purgeDirector();
    }
    CCFileUtils::purgeFileUtils();
    TarnhollowApp::SetExitHook(nullptr);
    PlatformPaths::SetResourceDir("");
    PlatformPaths::SetDocumentDir("");
    server.Stop();
}

} // namespace
