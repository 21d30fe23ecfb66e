/*
 * Keeps the resource and documents folders in two static strings, each normalized to end in "/"
 * when set.
 */
#include "PlatformPaths.h"

std::string PlatformPaths::ms_ResourceDir;
std::string PlatformPaths::ms_DocumentDir;

namespace {

// "res" becomes "res/", while "res/" and "" are returned as given.
std::string WithTrailingSlash(const std::string& dir)
{
    if (dir.empty() || dir.back() == '/') {
        return dir;
    }
    return dir + "/";
}

} // namespace

void PlatformPaths::SetResourceDir(const std::string& dir)
{
    ms_ResourceDir = WithTrailingSlash(dir);
}

void PlatformPaths::SetDocumentDir(const std::string& dir)
{
    ms_DocumentDir = WithTrailingSlash(dir);
}

const std::string& PlatformPaths::GetResourceDir()
{
    return ms_ResourceDir;
}

const std::string& PlatformPaths::GetDocumentDir()
{
    return ms_DocumentDir;
}
