/*
 * Shared helpers for the platform tests: a temporary folder that deletes itself, a whole-file
 * reader, a copier that writes test server addresses into the copied system.xml, and a lookup for
 * the dated log file. CopyResources and FindLogFile expect folder paths ending in '/', which
 * TempFolder::Path provides.
 */
#ifndef TESTS_PLATFORM_PLATFORMTESTSUPPORT_H
#define TESTS_PLATFORM_PLATFORMTESTSUPPORT_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A temporary folder, removed at the end.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX part of the buffer in place, so pattern then names the
        // created folder; on failure m_Path stays empty.
        if (mkdtemp(pattern.data()) != nullptr) {
            m_Path = pattern + "/";
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_Path, ignored);
    }
    // Copying is deleted so that only one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

inline std::string ReadWholeFile(const std::string& path)
{
    // A file that cannot be opened inserts nothing, so the result is an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Copies the demo resources into `folder`/resources and names the test
// server's addresses in its system configuration. Returns the copy's path.
inline std::string CopyResources(const std::string& folder, const std::string& accountURL,
                                 const std::string& serverListURL)
{
    const std::string target = folder + "resources/";
    std::filesystem::copy(std::string(CLIENT_SOURCE_DIR) + "/resources", target,
                          std::filesystem::copy_options::recursive);
    const std::string systemXml = target + "resource/config/system.xml";
    std::string text = ReadWholeFile(systemXml);
    const std::string settings = "    <ServerURL value=\"" + accountURL + "\" />\n    <ServerListURL value=\"" +
                                 serverListURL + "\" />\n</SYS>";
    // The two settings go just before the closing tag, which is written back after them (6 is the
    // length of "</SYS>"); without that tag the file is rewritten unchanged.
    const size_t end = text.find("</SYS>");
    if (end != std::string::npos) {
        text.replace(end, 6, settings);
    }
    std::ofstream(systemXml, std::ios::binary | std::ios::trunc) << text;
    return target;
}

// The newest dated log file of the documents folder ("<name>-YYYYMMDD.<ext>").
inline std::string FindLogFile(const std::string& documents)
{
    std::string found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(documents, error)) {
        const std::string name = entry.path().filename().string();
        // For "log-12345678.txt" the dash is at 3 and index 12 is '.', so exactly eight characters
        // sit between dash and dot; they are not checked to be digits, and the last matching entry
        // in iteration order is kept.
        const size_t dash = name.rfind('-');
        if (entry.is_regular_file() && dash != std::string::npos && name.size() > dash + 9 &&
            name[dash + 9] == '.') {
            found = entry.path().string();
        }
    }
    return found;
}

#endif
