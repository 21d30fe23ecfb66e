#ifndef __CC_FILEUTILS_H__
#define __CC_FILEUTILS_H__

#include "CCPlatformMacros.h"

#include <map>
#include <string>
#include <vector>

NS_CC_BEGIN

class CCDictionary;
class CCArray;

/**
 * Finds and reads resource files.
 *
 * The platform layer sets the resource root (the bundle's resource folder)
 * and the writable documents folder; nothing is assumed otherwise. Search
 * paths are tried in order, each relative entry taken under the resource
 * root, and the root itself always comes last. A resolved full path is
 * cached until purgeCachedEntries() or a change of the search paths.
 */
class CC_DLL CCFileUtils
{
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    CCFileUtils();
    virtual ~CCFileUtils();

    /** The folder of the bundled resources ("" = the working directory); a trailing "/" is added. */
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const { return m_strDefaultResRootPath; }
    /** The documents folder; a trailing "/" is added. */
    void setWritablePath(const std::string& path);
    /** The documents folder with a trailing "/", or "" while none is set. */
    std::string getWritablePath();

    void purgeCachedEntries();

    /**
     * Reads a whole file found through the search paths. Returns a buffer
     * allocated with new[] that the caller deletes with delete[]; it holds
     * *pSize bytes followed by one zero byte. NULL (and *pSize = 0) when the
     * file cannot be read.
     */
    unsigned char* getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize);

    /** The full path of the first match in the search paths; the name itself when there is none. */
    std::string fullPathForFilename(const char* pszFileName);
    /** The file name resolved against the folder of another file. */
    const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);

    void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    void addSearchResolutionsOrder(const char* order);
    const std::vector<std::string>& getSearchResolutionsOrder();

    /** Replaces the search paths; the resource root is appended when it is missing. */
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    /** Adds a search path in front of the resource root. */
    void addSearchPath(const char* path);
    const std::vector<std::string>& getSearchPaths();

    /** True for an existing regular file (a relative path is taken under the resource root). */
    bool isFileExist(const std::string& strFilePath);
    bool isAbsolutePath(const std::string& strPath);

    void setPopupNotify(bool bNotify) { m_bPopupNotify = bNotify; }
    bool isPopupNotify() { return m_bPopupNotify; }

    /** A plist dictionary; an unreadable or malformed file gives an empty one. Returned with one reference. */
    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    /** A plist array; an unreadable or malformed file gives an empty one. Returned with one reference. */
    CCArray* createCCArrayWithContentsOfFile(const std::string& filename);
    /** Writes a dictionary as a plist, replacing the file only when the whole text was written. */
    bool writeToFile(CCDictionary* dict, const std::string& fullPath);

private:
    std::string normalizeFolder(const std::string& path, bool underRoot);
    std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                   const std::string& searchPath);

    std::string m_strDefaultResRootPath;
    std::string m_strWritablePath;
    std::vector<std::string> m_searchPathArray;
    std::vector<std::string> m_searchResolutionsOrderArray;
    std::map<std::string, std::string> m_fullPathCache;
    std::string m_strRelativeResult;
    bool m_bPopupNotify;
};

NS_CC_END

#endif // __CC_FILEUTILS_H__
