/*
 * Runs the Linux client. It parses the command line into folders and a frame count, creates the
 * documents folder, points both the path registry and the engine's file utility at the two
 * folders, starts the engine and then drives frames at the animation interval. Interrupt and
 * termination signals only set a flag, which the frame loop turns into an orderly shutdown. A
 * counted run ends with one extra shutdown frame.
 */
#include "LinuxAppShell.h"

#include <csignal>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "PlatformPaths.h"
#include "TarnhollowApp.h"
#include "VariableSystem.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

// Accepts only a whole, non-negative base-10 number. "12" passes, while "", "12x", "-1" and values
// past the long long range (errno ERANGE) fail and leave *pValue untouched.
bool ParseCount(const char* text, long long* pValue)
{
    if (text == nullptr || *text == '\0') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < 0) {
        return false;
    }
    *pValue = value;
    return true;
}

// Appends '/' so that paths can be joined by concatenation: "res" becomes "res/", "res/" stays as
// it is, and an empty folder stays empty.
std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Written only by the signal handler and read by the frame loop, hence volatile sig_atomic_t. The
// handler does nothing else, since little is allowed inside a signal handler.
volatile std::sig_atomic_t s_QuitRequested = 0;

void OnQuitSignal(int)
{
    s_QuitRequested = 1;
}

// One frame per animation interval of real time; stops early when the
// director has ended. An interrupt or termination signal asks the
// application to shut down at its next frame, so its settings are saved.
void PumpFrames(long long frames)
{
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
    // A negative count loops until the director is gone; a count of zero runs no frame at all.
    for (long long i = 0; (frames < 0 || i < frames) && CCDirector::hasSharedDirector(); ++i) {
        if (s_QuitRequested != 0) {
            s_QuitRequested = 0;
            if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
                app->SetRun(false);
            }
        }
        CCDirector* director = CCDirector::sharedDirector();
        // The interval is read before each frame, so a change made during a frame paces the frame
        // after it.
        const double interval = director->getAnimationInterval();
        director->mainLoop();
        // Deadlines accumulate from the start so that small sleep errors do not add up. At 1/30 s,
        // frames aim at 33.3, 66.7 and 100 ms.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(interval));
        const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
        // A frame that overran its slot resets the deadline to now, so the loop does not race
        // through missed frames to catch up.
        if (next < now) {
            next = now;
        }
        std::this_thread::sleep_until(next);
    }
}

} // namespace

bool ParseShellOptions(int argc, char** argv, ShellOptions* pOptions, std::string* pError)
{
    // Defaults are set first so that every option can override them; a repeated option keeps its
    // last value.
    pOptions->resources = "resources/";
    pOptions->documents = DefaultDocumentsFolder();
    pOptions->frames = -1;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        // Every option takes a value, so an option that ends the command line is reported as
        // incomplete.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(option, "--resources") == 0 && value != nullptr) {
            pOptions->resources = value;
            ++i;
        } else if (std::strcmp(option, "--documents") == 0 && value != nullptr) {
            pOptions->documents = value;
            ++i;
        } else if (std::strcmp(option, "--frames") == 0 && value != nullptr) {
            if (!ParseCount(value, &pOptions->frames)) {
                *pError = std::string("--frames needs a count of frames, got '") + value + "'";
                return false;
            }
            ++i;
        } else {
            *pError = std::string("unknown or incomplete option '") + option + "'";
            return false;
        }
    }
    pOptions->resources = WithSlash(pOptions->resources);
    pOptions->documents = WithSlash(pOptions->documents);
    return true;
}

std::string DefaultDocumentsFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only absolute values count. An unset, empty or relative variable falls through to the next
    // choice.
    if (data != nullptr && *data == '/') {
        return std::string(data) + "/tarnhollow/";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') {
        return std::string(home) + "/.local/share/tarnhollow/";
    }
    return "documents/";
}

int RunApplicationShell(const ShellOptions& options)
{
    std::error_code error;
    // The folder must exist before anything writes to it. An error here stops the run with status
    // 1 before the engine starts.
    std::filesystem::create_directories(options.documents, error);
    if (error) {
        std::fprintf(stderr, "[FATAL] cannot create the documents folder '%s': %s\n", options.documents.c_str(),
                     error.message().c_str());
        return 1;
    }
    PlatformPaths::SetResourceDir(options.resources);
    PlatformPaths::SetDocumentDir(options.documents);
    CCFileUtils::sharedFileUtils()->setResourceRoot(options.resources);
    CCFileUtils::sharedFileUtils()->setWritablePath(options.documents);

    // starts the engine: the application's start-up runs here, and a failed
    // start-up ends the process
    CCApplication::sharedApplication()->run();

    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    // No application object after start-up ends the shell with status 1.
    if (app == nullptr) {
        return 1;
    }
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->SetVariable(VariableSystem::SOURCE_MEMORY, "SYS", "PromotionID", "7933290566");
        variables->SetVariable(VariableSystem::SOURCE_MEMORY, "SYS", "VEXOVersion", "1.08");
    }
    // The interval is 1 / FPS seconds; for example, 30 FPS gives about 0.0333 s per frame for
    // PumpFrames.
    CCDirector::sharedDirector()->setAnimationInterval(1.0 / app->GetFPS());

    // The handlers are installed only after start-up, so a signal during start-up still ends the
    // process the default way.
    std::signal(SIGINT, &OnQuitSignal);
    std::signal(SIGTERM, &OnQuitSignal);
    PumpFrames(options.frames);
    // An unlimited run returns only once the director is gone, so the extra shutdown frame applies
    // to counted runs only.
    if (options.frames >= 0 && TarnhollowApp::GetSingletonPtr() != nullptr) {
        // the counted run is over: the next frame shuts the application down
        app->SetRun(false);
        PumpFrames(1);
    }
    return 0;
}
