/*
 * Finds, reads and writes resource files. A relative name is resolved by trying each search path
 * in order, with each resolution folder between the name's own folder and its base name; the first
 * regular file found is cached per name until a search setting changes. The resource root always
 * ends the search path list. Property lists are read into CCDictionary and CCArray trees with
 * tinyxml2 and written back as XML text.
 */
#include "CCFileUtils.h"
#include "CCDictionary.h"
#include "CCArray.h"
#include "CCString.h"
#include "CCInteger.h"
#include "CCFileWriter.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

NS_CC_BEGIN

static CCFileUtils* s_sharedFileUtils = NULL;

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    // Created on first use; after purgeFileUtils() the next call makes a fresh one with default
    // settings.
    if (!s_sharedFileUtils)
    {
        s_sharedFileUtils = new CCFileUtils();
    }
    return s_sharedFileUtils;
}

void CCFileUtils::purgeFileUtils()
{
    CC_SAFE_DELETE(s_sharedFileUtils);
}

CCFileUtils::CCFileUtils() : m_bPopupNotify(true)
{
    // Both lists start non-empty, which the end() - 1 inserts below rely on; the root is empty
    // until setResourceRoot(), so relative names resolve against the working directory.
    m_searchResolutionsOrderArray.push_back("");
    m_searchPathArray.push_back(m_strDefaultResRootPath);
}

CCFileUtils::~CCFileUtils() {}

static std::string withTrailingSlash(const std::string& path)
{
    // An empty path stays empty, so prefixing it leaves a name unchanged.
    if (!path.empty() && path[path.length() - 1] != '/')
    {
        return path + "/";
    }
    return path;
}

void CCFileUtils::setResourceRoot(const std::string& path)
{
    std::string oldRoot = m_strDefaultResRootPath;
    m_strDefaultResRootPath = withTrailingSlash(path);
    // Rebuild the search paths so that relative entries follow the new root.
    std::vector<std::string> relative;
    for (size_t i = 0; i < m_searchPathArray.size(); ++i)
    {
        const std::string& p = m_searchPathArray[i];
        // The old root itself is dropped; setSearchPaths() appends the new one.
        if (p == oldRoot)
        {
            continue;
        }
        // Entries under the old root are cut back to their relative part, which setSearchPaths()
        // puts under the new root: with old root res/ and new root data/, res/hd/ becomes hd/ and
        // then data/hd/, while /abs/ stays. With an empty old root every entry is treated as
        // relative.
        if (!oldRoot.empty() && p.compare(0, oldRoot.length(), oldRoot) == 0)
        {
            relative.push_back(p.substr(oldRoot.length()));
        }
        else
        {
            relative.push_back(p);
        }
    }
    setSearchPaths(relative);
}

void CCFileUtils::setWritablePath(const std::string& path)
{
    m_strWritablePath = withTrailingSlash(path);
}

std::string CCFileUtils::getWritablePath()
{
    return m_strWritablePath;
}

void CCFileUtils::purgeCachedEntries()
{
    m_fullPathCache.clear();
}

bool CCFileUtils::isAbsolutePath(const std::string& strPath)
{
    // Only a leading slash counts as absolute.
    return !strPath.empty() && strPath[0] == '/';
}

bool CCFileUtils::isFileExist(const std::string& strFilePath)
{
    if (strFilePath.empty())
    {
        return false;
    }
    // Relative names are tried against the root alone, not the search paths; folders and missing
    // files give false.
    std::string path = isAbsolutePath(strFilePath) ? strFilePath : m_strDefaultResRootPath + strFilePath;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string CCFileUtils::normalizeFolder(const std::string& path, bool underRoot)
{
    // Relative folders go under the root, and a non-empty result always ends in a slash.
    std::string full = (underRoot && !isAbsolutePath(path)) ? m_strDefaultResRootPath + path : path;
    return withTrailingSlash(full);
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    // Cached lookups were made under the old order, so any change to the search settings drops
    // them.
    m_fullPathCache.clear();
    m_searchPathArray.clear();
    bool bExistDefaultRootPath = false;
    for (size_t i = 0; i < searchPaths.size(); ++i)
    {
        std::string path = normalizeFolder(searchPaths[i], true);
        // An entry naming the root, including an empty one that normalises to the root, is not
        // kept in place, so the root appears once, at the end.
        if (path == m_strDefaultResRootPath)
        {
            bExistDefaultRootPath = true;
            continue;   // the root is put last
        }
        m_searchPathArray.push_back(path);
    }
    (void)bExistDefaultRootPath;
    m_searchPathArray.push_back(m_strDefaultResRootPath);
}

void CCFileUtils::addSearchPath(const char* path)
{
    if (!path)
    {
        return;
    }
    std::string strPath = normalizeFolder(path, true);
    if (strPath == m_strDefaultResRootPath)
    {
        return;
    }
    // The list always ends with the root, put there by the constructor or setSearchPaths(), so
    // end() - 1 is valid and the new path is tried before the root.
    m_fullPathCache.clear();
    // In front of the resource root, which stays last.
    m_searchPathArray.insert(m_searchPathArray.end() - 1, strPath);
}

const std::vector<std::string>& CCFileUtils::getSearchPaths()
{
    return m_searchPathArray;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder)
{
    m_fullPathCache.clear();
    m_searchResolutionsOrderArray.clear();
    bool bExistDefault = false;
    for (size_t i = 0; i < searchResolutionsOrder.size(); ++i)
    {
        // An empty entry stays empty and stands for the plain folder without a resolution
        // subfolder.
        std::string resolutionDirectory = withTrailingSlash(searchResolutionsOrder[i]);
        if (resolutionDirectory.empty())
        {
            bExistDefault = true;
        }
        m_searchResolutionsOrderArray.push_back(resolutionDirectory);
    }
    // Without it a file lacking every resolution variant would never be found, so the plain folder
    // is tried last.
    if (!bExistDefault)
    {
        m_searchResolutionsOrderArray.push_back("");
    }
}

void CCFileUtils::addSearchResolutionsOrder(const char* order)
{
    if (!order)
    {
        return;
    }
    m_fullPathCache.clear();
    // Goes before the current last entry; the list always holds at least one, so end() - 1 is
    // valid.
    m_searchResolutionsOrderArray.insert(m_searchResolutionsOrderArray.end() - 1, withTrailingSlash(order));
}

const std::vector<std::string>& CCFileUtils::getSearchResolutionsOrder()
{
    return m_searchResolutionsOrderArray;
}

std::string CCFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                            const std::string& searchPath)
{
    std::string file = filename;
    std::string file_path;
    // The resolution folder goes between the name's folder and its base name: img/a.png with
    // resolution hd/ under res/ gives res/img/hd/a.png.
    size_t pos = filename.find_last_of('/');
    if (pos != std::string::npos)
    {
        file_path = filename.substr(0, pos + 1);
        file = filename.substr(pos + 1);
    }
    std::string path = searchPath + file_path + resolutionDirectory + file;
    struct stat st;
    // Only a regular file counts; the empty result tells the caller to try the next combination.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    {
        return path;
    }
    return std::string();
}

std::string CCFileUtils::fullPathForFilename(const char* pszFileName)
{
    if (!pszFileName || pszFileName[0] == '\0')
    {
        return std::string();
    }
    std::string strFileName = pszFileName;
    // Returned as given, without checking that the file exists.
    if (isAbsolutePath(strFileName))
    {
        return strFileName;
    }
    std::map<std::string, std::string>::iterator cached = m_fullPathCache.find(strFileName);
    // A hit is returned without checking the disk again, so a file removed since is still reported
    // until a setting change clears the cache.
    if (cached != m_fullPathCache.end())
    {
        return cached->second;
    }
    // Search paths form the outer loop, so every resolution folder of one path is tried before the
    // next path: with paths a/ then the root and orders hd/ then the plain folder, x.png tries
    // a/hd/x.png, a/x.png, then hd/x.png and x.png under the root.
    for (size_t i = 0; i < m_searchPathArray.size(); ++i)
    {
        for (size_t j = 0; j < m_searchResolutionsOrderArray.size(); ++j)
        {
            std::string fullpath = getPathForFilename(strFileName, m_searchResolutionsOrderArray[j], m_searchPathArray[i]);
            if (!fullpath.empty())
            {
                // Only hits are cached; a name that is not found is searched again on every call.
                m_fullPathCache[strFileName] = fullpath;
                return fullpath;
            }
        }
    }
    if (m_bPopupNotify)
    {
        CCLog("cocos2d: fullPathForFilename: No file found at %s. Possible missing file.", pszFileName);
    }
    // On a miss the name comes back unchanged, so a later open fails on that name rather than on
    // an empty path.
    return strFileName;
}

const char* CCFileUtils::fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile)
{
    std::string relativeFile = pszRelativeFile ? pszRelativeFile : "";
    std::string name = pszFilename ? pszFilename : "";
    size_t pos = relativeFile.rfind('/');
    // The result lives in a member and is overwritten by the next call. a/b/c.plist with x.png
    // gives a/b/x.png; a relative file without a slash gives the name alone.
    m_strRelativeResult = (pos == std::string::npos ? std::string() : relativeFile.substr(0, pos + 1)) + name;
    return m_strRelativeResult.c_str();
}

unsigned char* CCFileUtils::getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize)
{
    // The caller owns the returned buffer and frees it with delete[]; *pSize stays 0 on every
    // failure.
    unsigned long dummy = 0;
    if (!pSize)
    {
        pSize = &dummy;
    }
    *pSize = 0;
    if (!pszFileName || pszFileName[0] == '\0')
    {
        return NULL;
    }
    std::string fullPath = fullPathForFilename(pszFileName);
    FILE* fp = std::fopen(fullPath.c_str(), (pszMode && pszMode[0]) ? pszMode : "rb");
    if (!fp)
    {
        CCLog("cocos2d: Get data from file(%s) failed!", pszFileName);
        return NULL;
    }
    unsigned char* pBuffer = NULL;
    long size = -1;
    // Only a regular file has a size to read: a folder opens too, but reports
    // a length no buffer can hold.
    struct stat st;
    if (::fstat(fileno(fp), &st) == 0 && S_ISREG(st.st_mode) && std::fseek(fp, 0, SEEK_END) == 0)
    {
        size = std::ftell(fp);
    }
    if (size >= 0 && std::fseek(fp, 0, SEEK_SET) == 0)
    {
        // One extra byte holds a terminating zero so the data can be read as text; it is not
        // counted in *pSize.
        pBuffer = new unsigned char[static_cast<size_t>(size) + 1];
        size_t got = std::fread(pBuffer, 1, static_cast<size_t>(size), fp);
        // A short read without a stream error, such as a file that shrank, keeps the bytes that
        // did arrive.
        if (got != static_cast<size_t>(size) && std::ferror(fp))
        {
            delete[] pBuffer;
            pBuffer = NULL;
        }
        else
        {
            pBuffer[got] = 0;
            *pSize = static_cast<unsigned long>(got);
        }
    }
    std::fclose(fp);
    if (!pBuffer)
    {
        CCLog("cocos2d: Get data from file(%s) failed!", pszFileName);
    }
    return pBuffer;
}

// Property lists

namespace {

// Deeper containers come back empty instead of recursing, which bounds the stack used on deeply
// nested input.
const int kMaxPlistDepth = 64;

CCObject* plistValue(const tinyxml2::XMLElement* element, int depth);

CCDictionary* plistDict(const tinyxml2::XMLElement* element, int depth)
{
    CCDictionary* dict = new CCDictionary();
    // The container is still returned, empty, so callers never get NULL for a dict or array.
    if (depth > kMaxPlistDepth)
    {
        CCLog("cocos2d: plist nested too deeply; the rest is ignored");
        return dict;
    }
    const tinyxml2::XMLElement* child = element->FirstChildElement();
    while (child)
    {
        if (std::strcmp(child->Name(), "key") != 0)
        {
            child = child->NextSiblingElement();
            continue;
        }
        const char* key = child->GetText() ? child->GetText() : "";
        const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
        // A key followed by another key or by nothing is skipped, and reading resumes at that next
        // element.
        if (!valueElement || std::strcmp(valueElement->Name(), "key") == 0)
        {
            // A key without a value is skipped.
            child = valueElement;
            continue;
        }
        CCObject* value = plistValue(valueElement, depth + 1);
        // Values of unknown type come back NULL and are left out together with their key.
        if (value)
        {
            dict->setObject(value, std::string(key));
            // Drops the reference the value got from new, leaving the container's hold as the one
            // that keeps it.
            value->release();
        }
        child = valueElement->NextSiblingElement();
    }
    return dict;
}

CCArray* plistArray(const tinyxml2::XMLElement* element, int depth)
{
    CCArray* array = new CCArray();
    if (depth > kMaxPlistDepth)
    {
        CCLog("cocos2d: plist nested too deeply; the rest is ignored");
        return array;
    }
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        CCObject* value = plistValue(child, depth + 1);
        if (value)
        {
            array->addObject(value);
            value->release();
        }
    }
    return array;
}

// Texts, numbers, dates and data are read as CCString; flags as "1"/"0".
CCObject* plistValue(const tinyxml2::XMLElement* element, int depth)
{
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0)
    {
        return plistDict(element, depth);
    }
    if (std::strcmp(name, "array") == 0)
    {
        return plistArray(element, depth);
    }
    if (std::strcmp(name, "true") == 0)
    {
        return new CCString("1");
    }
    if (std::strcmp(name, "false") == 0)
    {
        return new CCString("0");
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0 ||
        std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
    {
        return new CCString(element->GetText() ? element->GetText() : "");
    }
    // Any other tag yields NULL, which both container readers skip.
    return NULL;
}

const tinyxml2::XMLElement* plistRoot(tinyxml2::XMLDocument& doc, const std::string& fullPath, const char* kind)
{
    unsigned long size = 0;
    // The buffer is freed as soon as tinyxml2 has parsed it, since the document keeps its own
    // copy.
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size);
    if (!data)
    {
        return NULL;
    }
    tinyxml2::XMLError err = doc.Parse(reinterpret_cast<const char*>(data), size);
    delete[] data;
    if (err != tinyxml2::XML_SUCCESS)
    {
        CCLog("cocos2d: plist %s is malformed (%s)", fullPath.c_str(), doc.ErrorName());
        return NULL;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The plist wrapper is optional; inside it only the first child element is used.
    if (root && std::strcmp(root->Name(), "plist") == 0)
    {
        root = root->FirstChildElement();
    }
    // The top element must be the kind asked for, so an array file read as a dictionary gives NULL
    // here.
    if (!root || std::strcmp(root->Name(), kind) != 0)
    {
        CCLog("cocos2d: plist %s holds no %s", fullPath.c_str(), kind);
        return NULL;
    }
    return root;
}

void plistWrite(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, CCObject* obj, int depth);

void plistWriteText(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, const char* tag, const char* text)
{
    tinyxml2::XMLElement* e = doc.NewElement(tag);
    e->SetText(text);
    parent->InsertEndChild(e);
}

void plistWrite(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* parent, CCObject* obj, int depth)
{
    // Beyond the depth limit the object is left out, matching the reader's bound.
    if (depth > kMaxPlistDepth)
    {
        return;
    }
    char buf[64];
    // Casts are tried in this order and the first match wins; an object of any other type writes
    // nothing.
    if (CCString* s = dynamic_cast<CCString*>(obj))
    {
        plistWriteText(doc, parent, "string", s->getCString());
    }
    else if (CCInteger* i = dynamic_cast<CCInteger*>(obj))
    {
        std::snprintf(buf, sizeof(buf), "%d", i->getValue());
        plistWriteText(doc, parent, "integer", buf);
    }
    else if (CCFloat* f = dynamic_cast<CCFloat*>(obj))
    {
        // 9 significant digits are enough to restore any float, and 17 any double.
        std::snprintf(buf, sizeof(buf), "%.9g", static_cast<double>(f->getValue()));
        plistWriteText(doc, parent, "real", buf);
    }
    else if (CCDouble* d = dynamic_cast<CCDouble*>(obj))
    {
        std::snprintf(buf, sizeof(buf), "%.17g", d->getValue());
        plistWriteText(doc, parent, "real", buf);
    }
    else if (CCBool* b = dynamic_cast<CCBool*>(obj))
    {
        parent->InsertEndChild(doc.NewElement(b->getValue() ? "true" : "false"));
    }
    else if (CCDictionary* dict = dynamic_cast<CCDictionary*>(obj))
    {
        tinyxml2::XMLElement* e = doc.NewElement("dict");
        parent->InsertEndChild(e);
        CCDictElement* element = NULL;
        CCDICT_FOREACH(dict, element)
        {
            // Integer keys are written as decimal text, so reading the file back yields string
            // keys.
            if (dict->m_eDictType == CCDictionary::kCCDictInt)
            {
                std::snprintf(buf, sizeof(buf), "%ld", static_cast<long>(element->getIntKey()));
                plistWriteText(doc, e, "key", buf);
            }
            else
            {
                plistWriteText(doc, e, "key", element->getStrKey());
            }
            plistWrite(doc, e, element->getObject(), depth + 1);
        }
    }
    else if (CCArray* array = dynamic_cast<CCArray*>(obj))
    {
        tinyxml2::XMLElement* e = doc.NewElement("array");
        parent->InsertEndChild(e);
        for (unsigned int k = 0; k < array->count(); ++k)
        {
            plistWrite(doc, e, array->objectAtIndex(k), depth + 1);
        }
    }
}

} // namespace

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& filename)
{
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = plistRoot(doc, fullPathForFilename(filename.c_str()), "dict");
    if (!root)
    {
        // A missing, malformed or mismatched file gives an empty dictionary rather than NULL;
        // either way the result carries one reference from new for the caller.
        return new CCDictionary();
    }
    return plistDict(root, 0);
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& filename)
{
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = plistRoot(doc, fullPathForFilename(filename.c_str()), "array");
    if (!root)
    {
        return new CCArray();
    }
    return plistArray(root, 0);
}

bool CCFileUtils::writeToFile(CCDictionary* dict, const std::string& fullPath)
{
    if (!dict || fullPath.empty())
    {
        return false;
    }
    tinyxml2::XMLDocument doc;
    // Declaration, doctype and a plist element with version 1.0 wrap the dictionary, the form the
    // reader unwraps.
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    doc.InsertEndChild(doc.NewUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* root = doc.NewElement("plist");
    root->SetAttribute("version", "1.0");
    doc.InsertEndChild(root);
    plistWrite(doc, root, dict, 0);

    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize() counts the terminating zero, which is left out of the bytes written.
    return ccWriteFileAtomically(fullPath, printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

NS_CC_END
