#ifndef CORE_SYSTEM_PLATFORMPATHS_H
#define CORE_SYSTEM_PLATFORMPATHS_H

#include <string>

// The two folders the systems read from and write to. The platform layer
// sets them at start-up, before the first system is created; tests point
// them at temporary folders.
//
//  - the resource folder holds the application's own read-only files
//    ("resource/config/system.xml", ...);
//  - the documents folder is the writable folder of the account file and of
//    the log files.
//
// Both are kept with a trailing "/" (an empty folder stays empty, which
// means the current directory).
class PlatformPaths
{
public:
    static void SetResourceDir(const std::string& dir);
    static void SetDocumentDir(const std::string& dir);

    static const std::string& GetResourceDir();
    static const std::string& GetDocumentDir();

private:
    static std::string ms_ResourceDir;
    static std::string ms_DocumentDir;
};

#endif
