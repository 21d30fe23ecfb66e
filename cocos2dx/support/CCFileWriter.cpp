/*
 * Writes a buffer to a sibling ".tmp" file, syncs and closes it, then renames it over the target;
 * any failure logs, deletes the temporary file and returns false.
 */
#include "CCFileWriter.h"
#include "CCCommon.h"

#include <cstdio>
#include <unistd.h>

NS_CC_BEGIN

bool ccWriteFileAtomically(const std::string& path, const char* data, size_t length)
{
    if (path.empty())
    {
        return false;
    }
    std::string tmp = path + ".tmp";
    FILE* fp = std::fopen(tmp.c_str(), "wb");
    if (!fp)
    {
        CCLog("cocos2d: cannot write %s", tmp.c_str());
        return false;
    }
    bool ok = length == 0 || std::fwrite(data, 1, length, fp) == length;
    // Each step runs even after an earlier one failed, so the file is always closed and ok keeps
    // any failure.
    ok = (std::fflush(fp) == 0) && ok;
    ok = (::fsync(fileno(fp)) == 0) && ok;
    ok = (std::fclose(fp) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0)
    {
        CCLog("cocos2d: writing %s failed", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

NS_CC_END
