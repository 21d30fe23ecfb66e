/*
 * Provides two test helpers. The first is a procedure that reports each lifecycle call and its own
 * deletion through TarnhollowApp::Trace as "<name> <event>", so tests can check the order in which
 * the app drives procedures. ProcessInput and OnRequestFailed report nothing. The second is a
 * directory made with mkdtemp, which tests fill with files and which is removed recursively when
 * the helper is destroyed.
 */
#ifndef TESTS_CORE_APP_APPTESTSUPPORT_H
#define TESTS_CORE_APP_APPTESTSUPPORT_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "IProcedure.h"
#include "PlatformPaths.h"
#include "TarnhollowApp.h"

// A procedure that writes what happens to it into the application's trace.
class TraceProcedure : public IProcedure
{
public:
    // The type defaults to PROCEDURE_UNKOWN. It is assigned in the body because m_Type belongs to
    // the base class and cannot go in this initializer list.
    explicit TraceProcedure(const std::string& name, int type = PROCEDURE_UNKOWN) : m_Name(name) { m_Type = type; }
    ~TraceProcedure() override { TarnhollowApp::Trace(m_Name + " deleted"); }

    bool Init() override
    {
        TarnhollowApp::Trace(m_Name + " Init");
        // Init always reports success, so a switch to this procedure always completes.
        return true;
    }
    void Tick() override { TarnhollowApp::Trace(m_Name + " Tick"); }
    void Destroy() override { TarnhollowApp::Trace(m_Name + " Destroy"); }
    void ProcessInput() override {}
    void OnEnterBackground() override { TarnhollowApp::Trace(m_Name + " OnEnterBackground"); }
    void OnEnterForeground() override { TarnhollowApp::Trace(m_Name + " OnEnterForeground"); }
    void OnPause() override { TarnhollowApp::Trace(m_Name + " OnPause"); }
    void OnResume() override { TarnhollowApp::Trace(m_Name + " OnResume"); }
    void OnRequestFailed() override {}

private:
    std::string m_Name;
};

// A temporary folder with files written by the test.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "app-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer in place. If it fails, m_Path stays empty.
        if (mkdtemp(pattern.data()) != nullptr) {
            // The trailing slash lets Write and callers append relative paths by plain
            // concatenation.
            m_Path = pattern + "/";
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The error code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    void Write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = m_Path + relative;
        // Missing parent folders are created first, so a nested relative path like
        // "resource/config/log.xml" can be written in one call.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::string m_Path;
};

#endif
