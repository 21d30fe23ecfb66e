// Start-up of the application on the demo resources up to its first frame,
// and the cost of one idle frame afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "CCLuaEngine.h"
#include "PlatformPaths.h"
#include "ScriptSystem.h"
#include "TarnhollowApp.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

// Installed as the exit hook in StartApp; it ignores its argument and does nothing.
void NoExit(int) {}

// A copy of the demo resources whose login address refuses at once, and an
// empty documents folder.
class BenchFolders
{
public:
    // Copies the demo resources into a temporary root, rewrites the system settings and log
    // settings there, and creates the documents folder.
    BenchFolders()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "app-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_Root = pattern + "/";
        }
        resources = m_Root + "resources/";
        documents = m_Root + "documents/";
        // The copy is the one edited below, so the demo resources themselves are never changed.
        std::filesystem::copy(std::string(CLIENT_SOURCE_DIR) + "/resources", resources,
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(documents);
        const std::string systemXml = resources + "resource/config/system.xml";
        std::ifstream in(systemXml);
        std::ostringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        const size_t end = xml.find("</SYS>");
        // The two URL settings are placed just before "</SYS>" (6 characters, replaced along with
        // them), so they land inside that section; with no "</SYS>" the text stays as read.
        if (end != std::string::npos) {
            xml.replace(end, 6, "<ServerURL value=\"http://127.0.0.1:9/\" />\n<ServerListURL value=\"http://127.0.0.1:9/\" />\n</SYS>");
        }
        // Truncates and rewrites the copied file with the edited text.
        std::ofstream(systemXml, std::ios::trunc) << xml;
        // the console stays quiet; the log goes to the documents folder
        std::ofstream(resources + "resource/config/log.xml", std::ios::trunc)
            << "<Log><ConsoleLogMode value=\"0\" /><FileLogMode value=\"1\" /><FileLogLevel value=\"2\" /></Log>";
    }
    ~BenchFolders()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing inside a destructor.
        std::filesystem::remove_all(m_Root, ignored);
    }

    std::string resources;
    std::string documents;

private:
    std::string m_Root;
};

// Sets every resource and writable path before the app is constructed; returns nullptr when
// applicationDidFinishLaunching fails.
TarnhollowApp* StartApp(const BenchFolders& folders)
{
    PlatformPaths::SetResourceDir(folders.resources);
    PlatformPaths::SetDocumentDir(folders.documents);
    CCFileUtils::sharedFileUtils()->setResourceRoot(folders.resources);
    CCFileUtils::sharedFileUtils()->setWritablePath(folders.documents);
    TarnhollowApp::SetExitHook(&NoExit);
    TarnhollowApp* app = new TarnhollowApp;
    if (!app->applicationDidFinishLaunching()) {
        return nullptr;
    }
    return app;
}

// Tears down in a fixed order: stop the app, run one frame, release it, then drop the script
// system, script engine, director and file utils so the next StartApp begins from nothing. Accepts
// nullptr to clean up after a failed start.
void StopApp(TarnhollowApp* app)
{
    if (app != nullptr) {
        app->SetRun(false);
        // Gives the app one frame with running turned off before it is released.
        CCFrameDriver::runFrames(1, 1.0f / 30);
        app->release();
    }
    delete ScriptSystem::GetSingletonPtr();
    CCScriptEngineManager::purgeSharedManager();
    // Checked first, so the purge only runs on a director that already exists.
    if (CCDirector::hasSharedDirector()) {
        CCDirector::sharedDirector()->purgeDirector();
    }
    CCFileUtils::purgeFileUtils();
}

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    BenchFolders folders;
    // Each iteration times start-up plus one frame; teardown runs with timing paused.
    for (auto _ : state) {
        TarnhollowApp* app = StartApp(folders);
        if (app == nullptr) {
            state.SkipWithError("start-up failed");
            StopApp(nullptr);
            break;
        }
        CCFrameDriver::runFrames(1, 1.0f / 30);
        state.PauseTiming();
        StopApp(app);
        state.ResumeTiming();
    }
}
// Fixed at 20 iterations, each one being a full start-up.
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_IdleFrame(benchmark::State& state)
{
    BenchFolders folders;
    TarnhollowApp* app = StartApp(folders);
    if (app == nullptr) {
        state.SkipWithError("start-up failed");
        StopApp(nullptr);
        return;
    }
    // 30 frames, one second at 1/30 s, run before timing starts.
    CCFrameDriver::runFrames(30, 1.0f / 30);
    unsigned int frames = 0;
    for (auto _ : state) {
        // runFrames returns how many frames actually ran; the sum shows whether any iteration ran
        // none.
        frames += CCFrameDriver::runFrames(1, 1.0f / 30);
    }
    // Fewer frames than iterations means the director stopped partway, so the timing covers empty
    // iterations.
    if (frames != state.iterations()) {
        state.SkipWithError("the director ended during the run");
    }

    StopApp(app);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
